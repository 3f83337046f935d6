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

  private:
    Settings values_;
    std::function<void(const Settings&)> changed_;
    std::function<void()> refresh_;
};

} // namespace verusora
