// Resource access for the tests.
#include "test_support.h"

#include <cstring>

// Loading as a data file and image resource maps the executable without running its code, so only
// its resources, such as the stored bitmaps, are read from it.
HMODULE OpenGameExe() {
    return LoadLibraryExA(TUMBLEWIT_GAME_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
}

void StoredBitmap::Pixel(int x, int y, int* r, int* g, int* b) const {
    // Stored rows are padded to whole 4-byte groups. For example, a width of 10 at 24 bits per
    // pixel gives (240 + 31) / 32 = 8 groups, so each row is 32 bytes.
    const int rowBytes = ((width * bitsPerPixel + 31) / 32) * 4;
    // A positive height means the rows are stored bottom-up. With a height of 100, y 0 reads
    // stored row 99.
    const int storedRow = height > 0 ? height - 1 - y : y;
    // Three bytes per pixel are assumed, stored in blue, green, red order.
    const std::uint8_t* p = &rows[static_cast<size_t>(storedRow * rowBytes + x * 3)];
    *b = p[0];
    *g = p[1];
    *r = p[2];
}

// Fills out with the header fields, and rows receives every byte after the header's own biSize up
// to the end of the resource.
bool ReadStoredBitmap(HMODULE module, const char* name, StoredBitmap* out) {
    HRSRC found = FindResourceA(module, name, MAKEINTRESOURCEA(2));  // RT_BITMAP
    if (!found) return false;
    const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found)));
    const DWORD size = SizeofResource(module, found);
    // Fails when the resource cannot be locked or is too small to hold a header.
    if (!data || size < sizeof(BITMAPINFOHEADER)) return false;
    BITMAPINFOHEADER header;
    std::memcpy(&header, data, sizeof header);
    out->width = header.biWidth;
    out->height = header.biHeight;
    out->bitsPerPixel = header.biBitCount;
    out->compression = header.biCompression;
    out->headerSize = header.biSize;
    out->xPelsPerMeter = header.biXPelsPerMeter;
    out->yPelsPerMeter = header.biYPelsPerMeter;
    out->rows.assign(data + header.biSize, data + size);
    return true;
}

#include "app/startup.h"
#include "resources/layout.h"
#include "test_platform.h"
#include "tests/take_down_game.h"

// Recorded sounds, sleeps and delays are cleared and the test clock is set before StartUp, so
// nothing left from a previous test is seen. Startup messages are drained, then one paint is
// handled, so each test begins on a painted window.
void GameWindowTest::SetUp() {
    duringSleep = nullptr;
    duringSync = nullptr;
    playedSounds.clear();
    sleepsMs.clear();
    busyDelays = 0;
    SetTestClock(0, 30);
    StartUp();
    PumpWithoutPaint();
    PumpPaints(1);
}

void GameWindowTest::TearDown() { TakeDownGame(); }

void PumpWithoutPaint() {
    MSG msg;
    // Everything queued but the paint, in one request to the Wine server.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Stops after count WM_PAINT messages or when the queue is empty. The count returned includes
// non-paint messages: two posted messages followed by a paint return 3.
int PumpPaints(int count) {
    MSG msg;
    int painted = 0, dispatched = 0;
    while (painted < count && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_PAINT) painted++;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        dispatched++;
    }
    return dispatched;
}

void Command(WORD id, WORD high) {
    // SendMessageA runs the command before returning, so only its posted follow-ups remain to be
    // drained.
    SendMessageA(game.hwndMain, WM_COMMAND, MAKEWPARAM(id, high), 0);
    PumpWithoutPaint();
}

void PostClick(int x, int y) {
    // Both messages only wait in the queue until a pump dispatches them.
    PostMessageA(game.hwndMain, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageA(game.hwndMain, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void ClickAt(int x, int y) {
    PostClick(x, y);
    PumpWithoutPaint();
    PumpPaints(1);   // judges the click
    PumpWithoutPaint();
    PumpPaints(1);   // the whole-window repaint that follows a judged click
}

COLORREF WindowPixel(int x, int y) {
    HDC dc = GetDC(game.hwndMain);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(game.hwndMain, dc);
    return colour;
}

// Pixels are read from the current module's resources and compared at the same client coordinates,
// with the centres of an 8 by 6 grid as sample points. For a width of 640, column 0 gives x = 640
// * 1 / 16 = 40. Up to 4 of the 48 points may differ.
bool WindowShowsPicture(const char* name) {
    StoredBitmap picture;
    if (!ReadStoredBitmap(GetModuleHandleA(nullptr), name, &picture)) return false;
    int same = 0, points = 0;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 8; ++column) {
            const int x = picture.width * (2 * column + 1) / 16, y = picture.height * (2 * row + 1) / 12;
            int r, g, b;
            picture.Pixel(x, y, &r, &g, &b);
            same += WindowPixel(x, y) == RGB(r, g, b);
            ++points;
        }
    }
    return same >= points - 4;
}

std::wstring WindowCaptionW(HWND hwnd) {
    // The stored title, as the title bar and the task switcher read it
    // (GetWindowTextW would ask our ANSI procedure and convert through the
    // ANSI code page).
    wchar_t text[64] = {};
    // The 64-character buffer limits the title to 63 characters.
    InternalGetWindowText(hwnd, text, 64);
    return text;
}

bool Visible(const BitmapButton& button) {
    // Only the button's own WS_VISIBLE flag is checked, not whether its parents are shown.
    return button.hwnd && IsWindow(button.hwnd) && (GetWindowLongA(button.hwnd, GWL_STYLE) & WS_VISIBLE);
}

int CountLiveGdiObjects() {
    int live = 0;
    for (ULONG_PTR index = 1; index < 0x10000; ++index) {
        // GetObjectType returns 0 for values that are not live GDI objects, so each handle value
        // below 0x10000 is probed.
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(index))) live++;
    }
    return live;
}

namespace {
BOOL CALLBACK CountChild(HWND, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}
BOOL CALLBACK CountTopLevel(HWND hwnd, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    // EnumChildWindows reaches every descendant, so nested children are counted too.
    EnumChildWindows(hwnd, CountChild, count);
    return TRUE;
}
}  // namespace

int CountThreadWindows() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountTopLevel, reinterpret_cast<LPARAM>(&count));
    return count;
}

RECT AreaOf(int level, int k) {
    // level counts from 1, and k selects one area within that level.
    const PixelRect& area = DIFFERENCE_AREAS[level - 1][k];
    return {area.left, area.top, area.right, area.bottom};
}

POINT InsideOf(int level, int k) {
    const RECT area = AreaOf(level, k);
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

void StartGame() {
    Command(ID_START);
}

void ClearCurrentLevelByClicks() {
    // levelIndex counts from 0, and AreaOf expects levels counted from 1.
    const int level = game.levelIndex + 1;
    for (int k = 0; k < 5; ++k) {
        const POINT p = InsideOf(level, k);
        ClickAt(p.x, p.y);
    }
}

// Clicks 20 pixels right of and below the top-left corner of UNALTERED_SCENE.
void MissOnce() { ClickAt(UNALTERED_SCENE.left + 20, UNALTERED_SCENE.top + 20); }
