#pragma once
// One control of the model on the screen: its widget, made from its kind, kept equal to the
// model by its version counter, and the user's input on it handed to the core.

#include "front/stacking.h"
#include "qt/input_sink.h"
#include "shell/events.h"
#include "shell/form/control.h"

#include <QObject>
#include <QWidget>

#include <string>
#include <vector>

namespace verusora {

class ControlView : public QObject {
  public:
    ControlView(Control& c, QWidget* parent, InputSink& sink);

    Control& control() const { return c_; }
    QWidget* widget() const { return w_; }
    Layer layer() const { return layer_; }

    // Copies the model into the widget when its version moved (always when forced). Returns
    // true when the control's own flag has just turned visible.
    bool mirror(bool force = false);
    // Shows the control at a whole-number zoom of the design.
    void set_zoom(int z);
    // Hands an event of the control to the core, as the mouse would.
    void send_event(Event e);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void create_widget(QWidget* parent);
    void connect_input();
    void mirror_kind();

    Control& c_;
    InputSink& sink_;
    QWidget* w_ = nullptr;
    Layer layer_ = Layer::graphic;
    uint64_t seen_version_ = ~0ull;
    bool seen_visible_ = false;
    bool mirroring_ = false; // set while the view itself changes the widget
    bool pressed_ = false;   // a left press on a painted control, waiting for its release
    int zoom_ = 1;
    std::vector<std::string> shown_items_;
};

} // namespace verusora
