#include "qt/painted_control.h"

#include "qt/display_text.h"
#include "qt/fonts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace verusora {

PaintedControl::PaintedControl(const Control& c, QWidget* parent) : QWidget(parent), control_(c) {
    refresh();
}

// A panel, or a label on its own background, covers all of its rectangle: what lies under it
// need not be painted (the title screen hides most of the window).
bool PaintedControl::opaque() const {
    return control_.kind == Kind::panel ||
           (control_.kind == Kind::label && !control_.transparent && !control_.frame_only);
}

void PaintedControl::refresh() {
    image_stale_ = control_.kind == Kind::picture;
    if (testAttribute(Qt::WA_OpaquePaintEvent) != opaque())
        setAttribute(Qt::WA_OpaquePaintEvent, opaque());
    update();
}

// The picture's pixels become an image when it is painted, so a picture never on the screen
// is never converted, nor its file decoded.
void PaintedControl::rebuild_image() {
    image_stale_ = false;
    const Picture& pic = control_.picture;
    if (pic.empty()) {
        image_ = QImage();
        return;
    }
    if (image_.width() != pic.width || image_.height() != pic.height ||
        image_.format() != QImage::Format_RGB32)
        image_ = QImage(pic.width, pic.height, QImage::Format_RGB32);
    if (image_.isNull()) return; // out of memory: show nothing rather than write nowhere
    const uint32_t* pixels = pic.data();
    for (int y = 0; y < pic.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        const uint32_t* src = pixels + static_cast<std::size_t>(y) * pic.width;
        for (int x = 0; x < pic.width; ++x) row[x] = 0xFF000000u | src[x];
    }
    if (control_.transparent) {
        // The bottom-left pixel's colour is the see-through one.
        image_ = image_.convertToFormat(QImage::Format_ARGB32);
        if (image_.isNull()) return;
        const QRgb key = image_.pixel(0, pic.height - 1);
        for (int y = 0; y < pic.height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
            for (int x = 0; x < pic.width; ++x)
                if (row[x] == key) row[x] = 0;
        }
    }
}

void PaintedControl::set_zoom(double z) {
    if (z == zoom_) return;
    zoom_ = z;
    sharp_ = QImage();
    update();
}

QRect PaintedControl::area() const {
    return {0, 0, static_cast<int>(std::lround(width() / zoom_)),
            static_cast<int>(std::lround(height() / zoom_))};
}

// Painted at the design's size under a scale: text is drawn at the larger size, not blown
// up, and pictures are scaled by nearest pixel as no smooth transform is set.
void PaintedControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (opaque()) p.fillRect(rect(), qt_color(control_.color)); // to the last pixel at any scale
    p.scale(zoom_, zoom_);
    switch (control_.kind) {
    case Kind::panel:
        paint_panel(p);
        break;
    case Kind::picture:
        paint_picture(p);
        break;
    case Kind::gauge:
        paint_gauge(p);
        break;
    default:
        paint_label(p);
        break;
    }
}

void PaintedControl::paint_panel(QPainter& p) {
    const QColor back = qt_color(control_.color);
    p.fillRect(area(), back);
    p.setFont(qt_font(control_.font));
    const QFontMetrics& fm = qt_metrics(control_.font);
    const int frame_top = fm.height() / 2;
    // An etched frame: a dark line with a light one just inside it.
    const QRect r = area().adjusted(0, frame_top, -1, -1);
    p.setPen(back.darker(160));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(back.lighter(160));
    p.drawRect(r.adjusted(1, 1, 0, 0));
    const QString caption = display_text(control_.caption);
    if (caption.isEmpty()) return;
    const QRect text(8, 0, fm.horizontalAdvance(caption) + 4, fm.height());
    p.fillRect(text, back);
    p.setPen(qt_color(control_.font.color));
    p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

void PaintedControl::paint_label(QPainter& p) {
    if (control_.frame_only) {
        // A 2-pixel pen drawn inside the bounds, hollow in the middle.
        QPen pen(qt_color(control_.font.color));
        pen.setWidth(2);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(area()).adjusted(1, 1, -1, -1));
        return;
    }
    if (!control_.transparent) p.fillRect(area(), qt_color(control_.color));
    const QString text =
        control_.word_wrap ? wrapped_text(control_.caption) : display_text(control_.caption);
    if (text.isEmpty()) return;
    int flags = Qt::AlignLeft | Qt::AlignTop;
    if (control_.word_wrap) flags |= Qt::TextWordWrap;
    p.setFont(fitted_font(text, flags));
    if (!control_.enabled) {
        // Greyed with a light shadow, as disabled text is drawn on this kind of window.
        p.setPen(Qt::white);
        p.drawText(area().translated(1, 1), flags, text);
        p.setPen(QColor(0x80, 0x80, 0x80));
    } else {
        p.setPen(qt_color(control_.font.color));
    }
    p.drawText(area(), flags, text);
}

// Measured once per text: a label too small for its text gets the largest smaller size that
// fits, down to two thirds of its own (past that, the text is cut at that size).
const QFont& PaintedControl::fitted_font(const QString& text, int flags) {
    const QFont& font = qt_font(control_.font);
    const QRect room = area();
    if (fit_.text == text && fit_.area == room.size() && fit_.font == font) return fit_.fitted;
    fit_ = {text, room.size(), font, font};
    const int size = font.pixelSize();
    if (control_.frame_only || size <= 0) return fit_.fitted;
    // Most labels hold one short line: known to fit from the widest glyph, without shaping.
    const QFontMetrics& metrics = qt_metrics(control_.font);
    if (!text.contains(QChar(u'\n')) && metrics.height() <= room.height() &&
        (static_cast<long long>(text.size()) * metrics.maxWidth() <= room.width() ||
         metrics.horizontalAdvance(text) <= room.width()))
        return fit_.fitted;
    for (int px = size; px >= std::max(6, size * 2 / 3); --px) {
        fit_.fitted.setPixelSize(px);
        const QRect need = QFontMetrics(fit_.fitted).boundingRect(room, flags, text);
        if (need.width() <= room.width() && need.height() <= room.height()) return fit_.fitted;
    }
    return fit_.fitted;
}

void PaintedControl::paint_picture(QPainter& p) {
    if (image_stale_) rebuild_image(), sharp_ = QImage();
    if (image_.isNull()) return; // an empty picture shows what lies under it
    if (zoom_ != std::floor(zoom_)) {
        // Blown up by whole pixels to the next whole zoom, then averaged down to the screen's
        // pixels: sharp edges without pixels of uneven sizes.
        const QSize shown = control_.stretch
                                ? size()
                                : QSize(static_cast<int>(std::lround(image_.width() * zoom_)),
                                        static_cast<int>(std::lround(image_.height() * zoom_)));
        if (sharp_.size() != shown) {
            const int up = static_cast<int>(std::ceil(zoom_));
            const QSize big = control_.stretch ? area().size() * up : image_.size() * up;
            sharp_ = image_.scaled(big, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                         .scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        p.resetTransform();
        p.drawImage(0, 0, sharp_);
        return;
    }
    if (control_.stretch)
        p.drawImage(area(), image_); // nearest pixel: no smooth transform is set
    else
        p.drawImage(0, 0, image_);
}

void PaintedControl::paint_gauge(QPainter& p) {
    p.fillRect(area(), Qt::white);
    const int max = control_.gauge_max;
    const int pos = std::clamp(control_.gauge_pos, 0, std::max(max, 0));
    const QRect inner = area().adjusted(1, 1, -1, -1);
    if (max > 0 && pos > 0) {
        const int w = static_cast<int>(static_cast<long long>(inner.width()) * pos / max);
        p.fillRect(QRect(inner.left(), inner.top(), w, inner.height()),
                   qt_color(control_.gauge_color));
    }
    p.setPen(Qt::black);
    p.drawRect(area().adjusted(0, 0, -1, -1));
}

} // namespace verusora
