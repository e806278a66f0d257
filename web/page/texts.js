// The page's own words around the program's screens, one table a language.
// The screens themselves come from the program.
'use strict';

const pageTexts = {
  tr: {
    title: 'Zelvaronic: Eşanjör Tasarım Ödevi',
    ctrlT: 'Ctrl+T',
    ctrlTTitle: 'İşlev tuşu satırı',
    keyRow: 'Tuşlar',
    keyRowName: 'Ekran tuşları',
    reader: 'Erişilebilir görünüm',
    readerRows: 'Ekranın satırları',
    otherLanguage: 'English',
    otherLanguageName: 'Switch to English (starts a new run)',
    startAgain: 'Yeniden başlat',
    report: 'Rapor',
    pictureTitle: 'Büyütmek ya da geri küçültmek için tıklayın (Esc de küçültür)',
    buildId: 'Sürüm',
    touchHint: 'Yazmak için ekrana dokunun ya da sayfanın tuşlarını kullanın.',
    turnHint: 'Harfler küçük: daha büyük bir ekran için telefonu yan çevirin.',
    help: 'Tarayıcının kendine ayırdığı tuşların yerine eşleri: Ctrl+N için End, Ctrl+K için Home, ' +
      'Ctrl+E için Ctrl+End, Ctrl+B / Ctrl+F için Ctrl+← / Ctrl+→, Ctrl+R için Ins, Ctrl+U için Esc; ' +
      'Ctrl+T için bu düğme.',
    keys: { Backspace: 'Geri sil', Enter: 'Enter', Escape: 'Esc', Space: 'Boşluk', Break: 'Ctrl+C (kes)' },
    cannotStart: 'Ödev yüklenemedi',
    cannotStartHint: 'zelvaronic.html dosyasını ya da bu sayfayı bir web sunucusundan açın.',
  },
  en: {
    title: 'Zelvaronic: Heat Exchanger Design Exercise',
    ctrlT: 'Ctrl+T',
    ctrlTTitle: 'Function-key legend',
    keyRow: 'Keys',
    keyRowName: 'On-screen keys',
    reader: 'Accessible view',
    readerRows: 'The rows of the screen',
    otherLanguage: 'Türkçe',
    otherLanguageName: 'Türkçeye geç (yeni bir çalıştırma başlar)',
    startAgain: 'Start again',
    report: 'Report',
    pictureTitle: 'Click to enlarge or to shrink again (Esc shrinks it too)',
    buildId: 'Build',
    touchHint: 'Tap the screen to type, or use the keys of the page.',
    turnHint: 'Small letters: turn the phone sideways for a larger screen.',
    help: 'Where the browser keeps a key for itself, its twin does the same: End for Ctrl+N, Home for Ctrl+K, ' +
      'Ctrl+End for Ctrl+E, Ctrl+← / Ctrl+→ for Ctrl+B / Ctrl+F, Ins for Ctrl+R, Esc for Ctrl+U; ' +
      'this button for Ctrl+T.',
    keys: { Backspace: 'Backspace', Enter: 'Enter', Escape: 'Esc', Space: 'Space', Break: 'Ctrl+C (break)' },
    cannotStart: 'The exercise could not be loaded',
    cannotStartHint: 'Open zelvaronic.html, or this page from a web server.',
  },
};

// ?lang=en in the address; Turkish otherwise.
function pageLanguage() {
  return new URLSearchParams(location.search).get('lang') === 'en' ? 'en' : 'tr';
}
