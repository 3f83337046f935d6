#pragma once
// The controls Qt has no close match for, painted from the model: the group-box panel with its
// caption, the label (transparent or opaque, word-wrapped or not, or a hollow frame), the
// picture and the gauge.

#include "shell/form/control.h"

#include <QImage>
#include <QWidget>

class QPainter;

namespace verusora {

class PaintedControl : public QWidget {
  public:
    PaintedControl(const Control& c, QWidget* parent);
    // The model changed: repaint from it.
    void refresh();
    void set_zoom(double z);
    // The font a label's text was last drawn in: its own, or smaller where it would not fit.
    const QFont& shown_font() const { return fit_.fitted; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void paint_panel(QPainter& p);
    void paint_label(QPainter& p);
    void paint_picture(QPainter& p);
    void paint_gauge(QPainter& p);
    void rebuild_image();

    QRect area() const; // the control's own rectangle at 1x
    bool opaque() const;
    // The label's font, smaller where its text would not fit the label otherwise.
    const QFont& fitted_font(const QString& text, int flags);

    const Control& control_;
    double zoom_ = 1;
    QImage image_; // the picture's pixels, rebuilt when painted after a change
    QImage sharp_; // at a fractional zoom: the picture at the next whole zoom
    struct Fit {
        QString text;
        QSize area;
        QFont font, fitted;
    } fit_; // the last label text measured
    bool image_stale_ = false;
};

} // namespace verusora
