#pragma once
// The window's zoom for the screen it is on, where the window goes on it, and full screen:
// plain sums in screen pixels, the same for every front end.

namespace verusora {

inline constexpr int zoom_min = 1, zoom_max = 4;

struct Extent {
    int width = 0, height = 0;
};
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};
struct Spot {
    int x = 0, y = 0;
    bool operator==(const Spot&) const = default;
};
// What the window manager adds round the window's own area: the title bar on top.
struct Frame {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The first start: the largest zoom whose window fits in 80% of the screen's free area.
int first_zoom(Extent window, Extent available);
// The largest zoom whose window, frame included, fits wholly in the free area; 1 at least.
int largest_zoom(Extent window, Frame frame, Extent available);
// A zoom asked for (a remembered one, a key) brought into 1..largest_zoom.
int capped_zoom(int wanted, Extent window, Frame frame, Extent available);
// The zoom keys on a zoom of `now`: Ctrl+= (step 1) one up, at most `largest`; Ctrl+- (-1) one
// down, at least zoom_min; Ctrl+0 (0) back to zoom_min.
int stepped_zoom(int now, int step, int largest);

// Where the window's own area goes so that the window, title bar included, lies on the free
// area, moved as little as it can be from where it is; one larger than the area keeps its
// title bar and left edge on it.
Spot kept_on(Area window, Frame frame, Area available);
// The window in the middle of the free area, then kept on it.
Spot centred_on(Extent window, Frame frame, Area available);

// Full screen: the window model centred on black at the largest whole zoom that fits, unless
// that leaves more than a quarter of the screen unused; then at the fractional zoom that fits.
struct FullScreenFit {
    double scale = 1; // screen pixels per design pixel
    Area picture;     // where the window model lies, relative to the screen
};
FullScreenFit full_screen_fit(Extent window, Extent screen);

} // namespace verusora
