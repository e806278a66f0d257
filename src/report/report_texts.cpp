/*
 * Keeps the report's words in two constant tables and hands out one by reference, so callers never
 * own or free it. The texts are plain, not markup: the HTML writer escapes them, except
 * language_tag, which goes into an attribute as it stands. Some are openings that the caller
 * completes, with a number after wait and design and a message after ended_in_fault.
 */
#include "report/report_texts.hpp"

namespace zelvaronic::report {

namespace {

// The initializers must follow the order of the fields in ReportTexts. A field left out still
// compiles and is an empty text. The 10000 in the Reynolds notes repeats kLowestTurbulentReynolds
// in notes.cpp, so a change there must be made in both tables.
constexpr ReportTexts kTurkish = {
    .language_tag = "tr",
    .title = "Eşanjör Tasarım Ödevi — rapor",
    .build = "Derleme",
    .date = "Tarih",
    .students = "Öğrenci numarası",
    .screens = "Ekranlar",
    .wait = "Bekleme",
    .designs = "Denenen tasarımlar",
    .design = "Tasarım",
    .pictures = "Sıcaklık grafikleri",
    .reproduce = "Cevap anahtarıyla yeniden hesap",
    .notes = "Notlar",
    .no_notes = "Not yok.",
    .code = "Doğrulama kodu",
    .code_hint = "Denetimi: zelvaronic-key --verify RAPOR",
    .cold_reynolds_low = "soğuk su Re sayısı 10000'in altında: film katsayısı bağıntısı bu aralık için değildir",
    .hot_reynolds_low = "sıcak su Re sayısı 10000'in altında: film katsayısı bağıntısı bu aralık için değildir",
    .one_tube = "tek boru: bir boru demeti değil",
    .ratio_outside = "girilen geçiş sayısında L/D 3 ila 6 arasında değil",
    .ended_in_fault = "tasarım hatayla bitti:",
    .no_pass_fits = "hiçbir geçiş sayısı L/D'yi 3 ila 6 arasına getirmiyor",
    .pass_screen_not_reached = "geçiş sayısı ekranına gelinmedi",
};

constexpr ReportTexts kEnglish = {
    .language_tag = "en",
    .title = "Heat Exchanger Design Exercise — report",
    .build = "Build",
    .date = "Date",
    .students = "Student number",
    .screens = "Screens",
    .wait = "Wait",
    .designs = "Designs tried",
    .design = "Design",
    .pictures = "Temperature pictures",
    .reproduce = "Worked out again by the answer key",
    .notes = "Notes",
    .no_notes = "No notes.",
    .code = "Verification code",
    .code_hint = "Checked with zelvaronic-key --verify REPORT.",
    .cold_reynolds_low = "cold-water Re below 10,000: below the range the film-coefficient correlation is meant for",
    .hot_reynolds_low = "hot-water Re below 10,000: below the range the film-coefficient correlation is meant for",
    .one_tube = "a single tube: not a tube bundle",
    .ratio_outside = "L/D outside 3 to 6 for the pass count typed",
    .ended_in_fault = "the design ended in a fault:",
    .no_pass_fits = "no pass count brings L/D between 3 and 6",
    .pass_screen_not_reached = "the pass screen was not reached",
};

}  // namespace

// Turkish is the fallback: every language other than en gets it.
const ReportTexts& report_texts(Language language) { return language == Language::en ? kEnglish : kTurkish; }

}  // namespace zelvaronic::report
