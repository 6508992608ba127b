// qpdf's headers first: they must not see Qt's keyword macros.
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include "render/pdf/pdfpages.h"

#include "records/helpers/localizedstring.h"
#include "render/pdf/qpdffile.h"

#include <vector>

namespace keft {

bool writePdfPages(const QString &source, const QString &destination, const QPageRanges &pages, QString *error)
{
    return rewritePdf(
        source, destination,
        [&pages](QPDF &pdf) {
            QPDFPageDocumentHelper document(pdf);
            const std::vector<QPDFPageObjectHelper> all = document.getAllPages();
            int kept = 0;
            for (size_t index = 0; index < all.size(); ++index) {
                if (pages.isEmpty() || pages.contains(int(index) + 1))
                    ++kept;
                else
                    document.removePage(all[index]);
            }
            return kept > 0 ? QString() : localizedString("The pages chosen are not in the document.");
        },
        FileMode::UsersChoice, error);
}

} // namespace keft
