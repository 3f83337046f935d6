#pragma once
// The small settings window (F10, or the button on the help panel): every change takes
// effect at once through `changed`.

#include "qt/settings.h"

#include <QDialog>

#include <functional>

namespace verusora {

class SettingsDialog : public QDialog {
  public:
    SettingsDialog(QWidget* parent, const Settings& now,
                   std::function<void(const Settings&)> changed);
    // Shows the current values (a zoom key may have changed one meanwhile).
    void show_values(const Settings& now);
    // Only the zooms whose window fits the screen are offered.
    void offer_zooms(int largest);

  private:
    Settings values_;
    std::function<void(const Settings&)> changed_;
    std::function<void()> refresh_;
    std::function<void(int)> offer_;
};

} // namespace verusora
