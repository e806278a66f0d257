#pragma once
// Texts the sessions wait for before they look at a screen: each marks the
// point where the program has finished a screen and waits for the student.

namespace zelvaronic::e2e::texts {

inline constexpr const char* kStudentPrompt = "Okul numaranız (Son iki rakam, 0 => DOS'a çıkış):";
inline constexpr const char* kDataScreen = "Manuel giriş için [ENTER] tuşuna, devam etmek için herhangi bir tuşa basınız...";
inline constexpr const char* kPropertyScreen = "Devam etmek için bir tuşa basınız...";
inline constexpr const char* kFlowMenu = "1 yada 2 ? :";
inline constexpr const char* kTubeMenu = "Hangi boru kullanılsın? :";
inline constexpr const char* kVelocityPrompt = "Bu borulardan geçecek soğuk suyun hızı ne olsun? (m/sn) :";
inline constexpr const char* kResultScreen = "ENTER tuşuna, geçiş sayısının yorumu için diğer herhangi bir tuşa basınız...";
inline constexpr const char* kPassScreen = "Manuel giriş için ENTER, yeni giriş için diğer bir tuşa basınız...";
inline constexpr const char* kPassCountPrompt = "'den büyük bir geçiş sayısı girin!";
inline constexpr const char* kFarewell = "Thanks for using Zelvaronic!";
inline constexpr const char* kOuterDiameter = "Dış capı giriniz (m) :";
inline constexpr const char* kInnerDiameter = "İç capı giriniz  (m) :";
inline constexpr const char* kZeroDiameter = "Saçmaladınız!!, seçiminizi tekrarlayın!";
inline constexpr const char* kRedo = "Redo from start";
inline constexpr const char* kExitPrompt = "Hit any key to return to system";
inline constexpr const char* kBreak = "*Break*";
inline constexpr const char* kFaultFooter =
    " ENTER: aynı veri ve özelliklerle yeniden tasarım, diğer bir tuş: okul numarası";

}  // namespace zelvaronic::e2e::texts
