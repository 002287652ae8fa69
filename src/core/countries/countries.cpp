/*
 * Offers the list of country codes, their names and their flags. The built-in list decides which
 * codes may have a flag, while names come from a packaged ISO table; both are loaded on first use
 * and then kept for the run.
 */
#include "core/countries/countries.h"

#include "core/json/loading_model_helper.h"
#include "core/log/log.h"
#include "platform/device.h"

#include <QHash>

namespace Chess {
namespace {

// Split at single spaces, so each line but the last must end in one: without it, "IO" and "BN"
// would fuse into "IOBN".
constexpr const char* Codes =
    "AF AL DZ AS AD AO AI AQ AG AR AM AW AU AT AZ BS BH BD BB BY BE BZ BJ BM BT BO BQ BA BW BV BR IO "
    "BN BG BF BI CV KH CM CA KY CF TD CL CN CX CC CO KM CG CD CK CR CI HR CU CW CY CZ DK DJ DM DO EC "
    "EG SV GQ ER EE SZ ET FK FO FJ FI FR GF PF TF GA GM GE DE GH GI GR GL GD GP GU GT GG GN GW GY HT "
    "HM VA HN HK HU IS IN ID IR IQ IE IM IL IT JM JP JE JO KZ KE KI KP KR KW KG LA LV LB LS LR LY LI "
    "LT LU MO MG MW MY MV ML MT MH MQ MR MU YT MX FM MD MC MN ME MS MA MZ MM NA NR NP NL NC NZ NI NE "
    "NG NU NF MP MK NO OM PK PW PS PA PG PY PE PH PN PL PT PR QA RE RO RU RW BL SH KN LC MF PM VC WS "
    "SM ST SA SN RS SC SL SG SX SK SI SB SO ZA GS SS ES LK SD SR SJ SE CH SY TW TJ TZ TH TL TG TK TO "
    "TT TN TR TM TC TV UG UA AE GB US UM UY UZ VU VE VN VG VI WF EH YE ZM ZW AX";

QHash<QString, QString> ReadNames() {
    QHash<QString, QString> names;
    const Json standard = ParseJson(ReadResource("countries/iso_3166-1.json").value());
    for (const Json& country : standard.at("3166-1")) {
        // A country's common name is preferred and its formal one is the fallback. An entry
        // without alpha_2 or name throws.
        names[country.at("alpha_2").get<QString>()] =
            MemberOr(country, "common_name", country.at("name").get<QString>());
    }
    return names;
}

} // namespace

const QStringList& CountryProvider::List() {
    static const QStringList list = QString(Codes).split(' ');
    return list;
}

QString CountryNameProvider::ProvideCountryName(const QString& countryCode) {
    static const auto names = ReadNames();
    // The table's keys are upper case, so "pl" is looked up as "PL".
    const QString name = names.value(countryCode.toUpper());
    if (name.isEmpty()) {
        Log::Warning([&] { return Format("The region name {} is not supported", countryCode); });
    }
    return name;
}

QUrl CountryFlags::GetFlag(const QString& countryCode) const {
    // File names are lower case but the list is upper case, hence the comparison below that
    // ignores case. "PL" gives qrc:/flags/pl.png.
    const QString code = (countryCode.isEmpty() ? _device.RegionCode() : countryCode).toLower();
    // Codes come from other players too, so only a listed one may become a path.
    if (CountryProvider::List().contains(code, Qt::CaseInsensitive)) {
        return "qrc:/flags/" + code + ".png";
    }
    // The code is empty here only if the device gave no region either.
    Log::RecordException(code.isEmpty() ? "Country code is null" : "Flag not exists for country: " + code);
    return {};
}

QList<QUrl> CountryFlags::GetAll() const {
    QList<QUrl> flags;
    for (const QString& code : CountryProvider::List()) {
        // No listed code is empty, so the device's region is never used here.
        flags << GetFlag(code);
    }
    return flags;
}

} // namespace Chess
