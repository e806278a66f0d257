#include "web/page_bridge.hpp"

#include <emscripten.h>

// Module.zelvaronicPage is the object the page hands to the module when it
// starts it (web/page/page.js).

// clang-format off
EM_JS(void, js_write, (const char* bytes, int size), {
    Module.zelvaronicPage.write(HEAPU8.slice(bytes, bytes + size));
});

// The size of the oldest piece of input (one key, or one paste); 0 for none.
EM_JS(int, js_input_size, (), {
    return Module.zelvaronicPage.inputSize();
});

// Moves the oldest piece of input into the buffer, which holds its size.
EM_JS(void, js_take_input, (char* buffer), {
    HEAPU8.set(Module.zelvaronicPage.takeInput(), buffer);
});

EM_ASYNC_JS(void, js_wait_for_input, (), {
    await Module.zelvaronicPage.inputArrived();
});

EM_JS(void, js_offer_picture, (), {
    Module.zelvaronicPage.offerPicture(() => Module._zelvaronic_picture());
});

EM_JS(void, js_show_picture, (const char* svg, int size), {
    Module.zelvaronicPage.showPicture(UTF8ToString(svg, size));
});

EM_JS(void, js_clear_picture, (), {
    Module.zelvaronicPage.clearPicture();
});

EM_JS(int, js_page_is_english, (), {
    return Module.zelvaronicPage.language === 'en' ? 1 : 0;
});

EM_JS(void, js_offer_report, (), {
    Module.zelvaronicPage.offerReport(() => Module._zelvaronic_report());
});

EM_JS(void, js_hand_report, (const char* html, int size), {
    Module.zelvaronicPage.takeReport(UTF8ToString(html, size));
});

EM_JS(void, js_offer_warm_up, (), {
    Module.zelvaronicPage.offerWarmUp(() => Module._zelvaronic_warm_up());
});

EM_JS(void, js_run_ended, (int status), {
    Module.zelvaronicPage.runEnded(status);
});
// clang-format on

namespace zelvaronic::page {

void write(std::string_view bytes) {
    if (!bytes.empty()) js_write(bytes.data(), static_cast<int>(bytes.size()));
}

std::string take_input() {
    std::string piece(static_cast<std::size_t>(js_input_size()), '\0');
    if (!piece.empty()) js_take_input(piece.data());
    return piece;
}

void wait_for_input() { js_wait_for_input(); }

void sleep_milliseconds(unsigned milliseconds) { emscripten_sleep(milliseconds); }

void offer_picture() { js_offer_picture(); }

void show_picture(std::string_view svg) { js_show_picture(svg.data(), static_cast<int>(svg.size())); }

void clear_picture() { js_clear_picture(); }

std::string language() { return js_page_is_english() ? "en" : "tr"; }

void offer_report() { js_offer_report(); }

void hand_report(std::string_view html) { js_hand_report(html.data(), static_cast<int>(html.size())); }

void offer_warm_up() { js_offer_warm_up(); }

void run_ended(int status) { js_run_ended(status); }

}  // namespace zelvaronic::page
