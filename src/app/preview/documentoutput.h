#pragma once

#include <QString>

namespace keft {

class HtmlBuilder;
class PdfEngine;
class Session;

// What the windows that render the current document share: the session, the warm PDF engine, the HTML builder
// and the private working folder their files go to.
struct DocumentOutput
{
    Session &session;
    PdfEngine &engine;
    const HtmlBuilder &builder;
    QString workingFolder;
};

} // namespace keft
