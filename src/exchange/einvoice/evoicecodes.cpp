/*
 * Keeps the country and currency code lists as sets that are built once, on first use, and answers
 * whether a single code or the country prefix of a VAT identifier is in them. Each list is one
 * space-separated Latin-1 string split into a QSet, so a lookup is an exact, case-sensitive match:
 * "de" or "eur" is not found.
 */
#include "exchange/einvoice/evoicecodes.h"

#include <QSet>

namespace keft {

namespace {

// Empty parts are dropped, so a stray or doubled space adds no empty code to the set. A code
// listed twice collapses into one entry.
QSet<QString> codeSet(const char *spaceSeparated)
{
    const QStringList codes = QString::fromLatin1(spaceSeparated).split(u' ', Qt::SkipEmptyParts);
    return QSet<QString>(codes.begin(), codes.end());
}

const QSet<QString> &countryCodes()
{
    // A function-local static, so the set is built on the first call and then reused. C++ makes
    // that first initialization thread-safe.
    static const QSet<QString> codes = codeSet(
        "1A AD AE AF AG AI AL AM AO AQ AR AS AT AU AW AX AZ BA BB BD BE BF BG BH BI BJ BL BM BN BO BQ BR BS BT BV "
        "BW BY BZ CA CC CD CF CG CH CI CK CL CM CN CO CR CU CV CW CX CY CZ DE DJ DK DM DO DZ EC EE EG EH ER ES ET "
        "FI FJ FK FM FO FR GA GB GD GE GF GG GH GI GL GM GN GP GQ GR GS GT GU GW GY HK HM HN HR HT HU ID IE IL IM "
        "IN IO IQ IR IS IT JE JM JO JP KE KG KH KI KM KN KP KR KW KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MC MD "
        "ME MF MG MH MK ML MM MN MO MP MQ MR MS MT MU MV MW MX MY MZ NA NC NE NF NG NI NL NO NP NR NU NZ OM PA PE "
        "PF PG PH PK PL PM PN PR PS PT PW PY QA RE RO RS RU RW SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR SS ST "
        "SV SX SY SZ TC TD TF TG TH TJ TK TL TM TN TO TR TT TV TW TZ UA UG UM US UY UZ VA VC VE VG VI VN VU WF WS "
        "XI YE YT ZA ZM ZW");
    return codes;
}

const QSet<QString> &currencyCodes()
{
    static const QSet<QString> codes = codeSet(
        "AED AFN ALL AMD ANG AOA ARS AUD AWG AZN BAM BBD BDT BGN BHD BIF BMD BND BOB BOV BRL BSD BTN BWP BYN BZD "
        "CAD CDF CHE CHF CHW CLF CLP CNH CNY COP COU CRC CUP CVE CZK DJF DKK DOP DZD EGP ERN ETB EUR FJD FKP GBP "
        "GEL GHS GIP GMD GNF GTQ GYD HKD HNL HTG HUF IDR ILS INR IQD IRR ISK JMD JOD JPY KES KGS KHR KMF KPW KRW "
        "KWD KYD KZT LAK LBP LKR LRD LSL LYD MAD MDL MGA MKD MMK MNT MOP MRU MUR MVR MWK MXN MXV MYR MZN NAD NGN "
        "NIO NOK NPR NZD OMR PAB PEN PGK PHP PKR PLN PYG QAR RON RSD RUB RWF SAR SBD SCR SDG SEK SGD SHP SLE SOS "
        "SRD SSP STD SVC SYP SZL THB TJS TMT TND TOP TRY TTD TWD TZS UAH UGX USD USN UYI UYU UYW UZS VES VED VND "
        "VUV WST XAF XAG XAU XBA XBB XBC XBD XCD XDR XOF XPD XPF XPT XSU XTS XUA XXX YER ZAR ZMW ZWG");
    return codes;
}

} // namespace

bool isEvoiceCountryCode(const QString &code)
{
    return countryCodes().contains(code);
}

bool isEvoiceCurrencyCode(const QString &code)
{
    return currencyCodes().contains(code);
}

// left(2) of a shorter string returns what there is. The size test then needs at least one
// character after the prefix, so "DE" alone fails while "DE1" passes. "EL" is not in the country
// list, so it is admitted separately.
bool hasVATIDCountryPrefix(const QString &vatID)
{
    const QString prefix = vatID.left(2);
    return vatID.size() > 2 && (prefix == QLatin1String("EL") || isEvoiceCountryCode(prefix));
}

} // namespace keft
