/*
 * Supplies the Turkish wording as one compile-time constant, grouped by screen in the shape of
 * ScreenTexts. Texts with Turkish letters or drawn signs carry the _cp suffix, which makes them
 * code page bytes, while plain ASCII ones can stand as ordinary literals. Code that draws a screen
 * reaches the table through screen_texts(), which also returns it for a language value it does not
 * recognise. The assertions in the source file of that function measure these texts, so an edit
 * here is checked when that file is compiled.
 */
#pragma once
// The screens in Turkish, as the exercise was set.

#include "console/cp857.hpp"
#include "texts/screen_texts.hpp"

namespace zelvaronic {

// Designated initialisers must follow the order in which the structs declare their members. A
// member left out becomes an empty text without an error, unless a width check catches it. Dots
// and trailing blanks count towards the width: "Yoğunluk" has 8 letters, so 16 dots, a colon and a
// blank bring it to 26, and "Suyun özellikleri:" has 18 characters, so 11 blanks bring it to 29.
// When rewording a label, adjust its padding by the same amount. In the quantities, translate the
// second string only; the first is the model's symbol.
inline constexpr ScreenTexts kTurkishTexts{
    .title =
        {
            .name = " Zelvaronic │  Uyarlama 1.0"_cp,
            .credit = " Eşanjör Tasarım Ödevi "_cp,
        },
    .start =
        {
            .loading = "Tablo okunup hafızaya alınıyor, bekleyiniz..."_cp,
            .student_prompt = "Okul numaranız (Son iki rakam, 0 => DOS'a çıkış): "_cp,
            .farewell = "Thanks for using Zelvaronic!",
            .any_key = "Devam etmek için bir tuşa basınız..."_cp,
        },
    .data =
        {
            .heading = "Eşanjör tasarımı için gerekli ön bilgiler"_cp,
            .labels = {"Soğuk su giriş sıcaklığı.(Tc_giriş).........."_cp,
                       "Soğuk su çıkış sıcaklığı.(Tc_çıkış).........."_cp,
                       "Sıcak su giriş sıcaklığı.(Tg_giriş).........."_cp,
                       "Sıcak su çıkış sıcaklığı.(Tg_çıkış).........."_cp,
                       "Soğuk su giriş debisi....(Mc)................"_cp},
            .question = "Manuel giriş için [ENTER] tuşuna, devam etmek için herhangi bir tuşa basınız..."_cp,
        },
    .properties =
        {
            .means = {"Soğuk su için ortalama sıcaklık..(Tc_ort)...."_cp,
                      "Sıcak su için ortalama sıcaklık..(Th_ort)...."_cp,
                      "Soğuk/Sıcak su film sıcaklığı....(Torth)....."_cp},
            .heading = "Suyun özellikleri:           "_cp,
            .labels = {"Yoğunluk................: "_cp, "Spesifik ısı............: "_cp,
                       "Isı iletim katsayısı....: "_cp, "Dinamik viskozite.......: "_cp,
                       "Prandtl sayısı..........: "_cp},
        },
    .flow =
        {
            .heading = "Akış yönü "_cp,
            .rule = "===============[]==",
            .parallel_item = "1)  Eş yönlü"_cp,
            .counter_item = "2)  Zıt yönlü"_cp,
            .prompt = "1 yada 2 ? :",
            .parallel_label = "Eş yönlü (paralel) akış"_cp,
            .counter_label = "Zıt yönlü akış"_cp,
        },
    .tube =
        {
            .heading = "Standart boru çeşitleri:"_cp,
            .rule = "======================[]==",
            .other_item = "0)      Diğer"_cp,
            .question = "Hangi boru kullanılsın? : "_cp,
            .outer_prompt = "Dış capı giriniz (m) :"_cp,
            .inner_prompt = "İç capı giriniz  (m) :"_cp,
            .refusal = "Saçmaladınız!!, seçiminizi "_cp,
            .refusal_blinking = "tekrarlayın!"_cp,
        },
    .velocity =
        {
            .prompt = "Bu borulardan geçecek soğuk suyun hızı ne olsun? (m/sn) :"_cp,
        },
    .result =
        {
            .tube = "Boru........................:  ",
            .outer_diameter = "     d_dış="_cp,
            .inner_diameter = "m   d_iç="_cp,
            .lmtd = "T(logaritmik):..............: ",
            .cold_velocity = "Soğuk suyun akış hızı.......: "_cp,
            .metres_per_second = "m/sn",
            .tube_count = "Boru sayısı.................: "_cp,
            .pieces = "Adet",
            .Re_c = "Soğuk su için Re sayısı.....: "_cp,
            .Nu_c = "Soğuk su için Nu sayısı.....: "_cp,
            .alpha_in = "α iç........................: "_cp,
            .D_shell = "Ayna çapı...................: "_cp,
            .A_flow = "Kesit alanı.................: "_cp,
            .P_wet = "Islak çevre.................: "_cp,
            .D_h = "Hidrolik çap................: "_cp,
            .v_h = "Sıcak suyun akış hızı.......: "_cp,
            .Re_h = "Sıcak su için Re sayısı.....: "_cp,
            .Nu_h = "Sıcak su için Nu sayısı.....: "_cp,
            .alpha_out = "α dış.......................: "_cp,
            .K = "K...........................: ",
            .A = "Isıtma alanı (A)............: "_cp,
            .L_single = "Eşanjör boyu (tek geçiş)....: "_cp,
            .footer_top = " Sonuç uygun değilse `akış yönü-boru tipi-hız' değerlerini değiştirmek için     "_cp,
            .footer_bottom = " ENTER tuşuna, geçiş sayısının yorumu için diğer herhangi bir tuşa basınız...   "_cp,
        },
    .passes =
        {
            .count = "Minimum geçiş sayısı......:"_cp,
            .ratio = "L/D oranı.................:"_cp,
            .ratio_bounds = "  (3 ila 6 arasında olmalı!)"_cp,
            .length = "Yeni eşanjör boyu.........:"_cp,
            .diameter = "Yeni ayna çapı............:"_cp,
            .question = "Manuel giriş için ENTER, yeni giriş için diğer bir tuşa basınız..."_cp,
            .count_prompt = "'den büyük bir geçiş sayısı girin!"_cp,
            .count_entry = ">",
            .no_fit = "Unknown error, please report!",
        },
    .fault =
        {
            .quantities = {{
                {"dT1", "birinci uç sıcaklık farkı (dT1)"_cp},
                {"dT2", "ikinci uç sıcaklık farkı (dT2)"_cp},
                {"LMTD", "logaritmik sıcaklık farkı (LMTD)"_cp},
                {"pi_value", "pi sayısı"_cp},
                {"t_wall", "boru et kalınlığı"_cp},
                {"Q", "ısı yükü (Q)"_cp},
                {"Mh", "sıcak su debisi (Mh)"_cp},
                {"Mc_s", "soğuk su debisi (kg/sn)"_cp},
                {"N_tubes", "boru sayısı"_cp},
                {"Re_c", "soğuk su için Re sayısı"_cp},
                {"Nu_c", "soğuk su için Nu sayısı"_cp},
                {"alpha_in", "iç film katsayısı (α iç)"_cp},
                {"D_shell", "ayna çapı"_cp},
                {"A_flow", "kesit alanı"_cp},
                {"P_wet", "ıslak çevre"_cp},
                {"D_h", "hidrolik çap"_cp},
                {"v_h", "sıcak suyun akış hızı"_cp},
                {"Re_h", "sıcak su için Re sayısı"_cp},
                {"Nu_h", "sıcak su için Nu sayısı"_cp},
                {"alpha_out", "dış film katsayısı (α dış)"_cp},
                {"K", "toplam ısı geçiş katsayısı (K)"_cp},
                {"A", "ısıtma alanı (A)"_cp},
                {"L_single", "eşanjör boyu (tek geçiş)"_cp},
                {"L_n", "yeni eşanjör boyu"_cp},
                {"D_n", "yeni ayna çapı"_cp},
                {"LD", "L/D oranı"_cp},
            }},
            .unknown_quantity = "bir ara değer"_cp,
            .temperature_differences =
                {"Bu akış yönünde uç sıcaklık farkları zıt işaretli ya da sıfır; eş yönlü akışta"_cp,
                 "sıcak su soğuk sudan sıcak çıkmalı. Öbür akışı ya da başka sıcaklıklar deneyin."_cp},
            .no_tubes = {"Boru sayısı sıfır: bu soğuk su debisi için hız çok yüksek ya da boru çok büyük."_cp,
                         "Daha küçük bir boru ya da daha düşük bir hız seçin."_cp},
            .negative_velocity = {"Soğuk suyun akış hızı pozitif olmalıdır."_cp,
                                  "Boş giriş ya da 0, 0.5 m/sn olarak alınır."_cp},
            .uncomputed = "Bu değerlerle hesaplanamayan büyüklük: "_cp,
            .what_to_change = "Akış yönünü, boruyu ya da hızı değiştirin; gerekirse verileri düzeltin."_cp,
            .data_to_change = "Akış yönü, boru ve hız buna etki etmez: verileri düzeltin (diğer bir tuş)."_cp,
            .footer = " ENTER: aynı veri ve özelliklerle yeniden tasarım, diğer bir tuş: okul numarası "_cp,
        },
};

}  // namespace zelvaronic
