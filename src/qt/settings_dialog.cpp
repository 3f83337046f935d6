/*
 * Builds a dialog whose widgets edit a private copy of the settings and report each user change
 * through a callback. Two closures made in the constructor do the shared work: one refills the
 * zoom list, the other writes the copy into the widgets with their signals blocked. User edits run
 * the other way: a widget's signal stores the new value in the copy, then the whole copy goes to
 * the callback. The later calls reuse the same closures, so the widgets need no members of their
 * own.
 */
#include "qt/settings_dialog.h"

#include "qt/display_text.h"
#include "qt/keyboard_play.h"
#include "qt/zoom.h"
#include "shell/fast_forward.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace verusora {

SettingsDialog::SettingsDialog(QWidget* parent, const Settings& now,
                               std::function<void(const Settings&)> changed)
    : QDialog(parent), values_(now), changed_(std::move(changed)) {
    setWindowTitle(QStringLiteral("設定"));
    setMinimumWidth(360);
    auto* zoom = new QComboBox(this);
    zoom->setObjectName(QStringLiteral("zoom"));
    offer_ = [zoom](int largest) {
        // The list starts at zoom_min, so an equal count means an equal list: were zoom_min 1, a
        // largest of 4 would need 4 entries.
        if (zoom->count() == largest - zoom_min + 1) return;
        // Clearing and refilling move the current index; unblocked, that would pass for a user's
        // choice and overwrite values_.zoom.
        const QSignalBlocker block(zoom);
        zoom->clear();
        for (int z = zoom_min; z <= largest; ++z) zoom->addItem(QStringLiteral("%1 倍").arg(z), z);
    };
    offer_(zoom_max);
    auto* speed = new QSpinBox(this);
    speed->setObjectName(QStringLiteral("fast_speed"));
    speed->setRange(fast_speed_min, fast_speed_max);
    speed->setSuffix(QStringLiteral(" 倍"));
    auto volume = [this](const char* name) {
        auto* s = new QSlider(Qt::Horizontal, this);
        s->setObjectName(QLatin1String(name));
        s->setRange(0, 100);
        return s;
    };
    QSlider* music = volume("music_volume");
    QSlider* effects = volume("effects_volume");
    auto* pause = new QCheckBox(QStringLiteral("ウィンドウを離れたら音楽を止める"), this);
    pause->setObjectName(QStringLiteral("focus_pause"));
    auto* record = new QCheckBox(QStringLiteral("プレイを記録する（次の起動から）"), this);
    record->setObjectName(QStringLiteral("record"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("画面の大きさ"), zoom);
    form->addRow(QStringLiteral("早送りの速さ"), speed);
    form->addRow(QStringLiteral("音楽の音量"), music);
    form->addRow(QStringLiteral("効果音の音量"), effects);
    form->addRow(pause);
    form->addRow(record);
    // Broken only where Japanese may break: never "早送 / り".
    auto* keys = new QLabel(wrapped_text(key_help_text().toStdString()), this);
    keys->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("とじる"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addWidget(keys);
    all->addWidget(buttons);

    refresh_ = [=, this] {
        // Values written here come from the program, so no handler may run: it would call changed_
        // back for each of them.
        const QSignalBlocker a(zoom), b(speed), c(music), d(effects), e(pause), f(record);
        // The stored zoom may lie beyond the list. Were zoom_min 1, a stored 5 with three entries
        // would select index 2, while values_ keeps 5.
        zoom->setCurrentIndex(std::clamp(values_.zoom, zoom_min, zoom_min + zoom->count() - 1) -
                              zoom_min);
        speed->setValue(values_.fast_speed);
        music->setValue(values_.music_volume);
        effects->setValue(values_.effects_volume);
        pause->setChecked(values_.focus_pause);
        record->setChecked(values_.record);
    };
    refresh_();
    // Turns a setter into a slot; `auto v` takes the int of the sliders as well as the bool of the
    // boxes. The copy is updated first, so the callback gets complete settings.
    auto change = [this](auto set) {
        return [this, set](auto v) {
            set(values_, v);
            if (changed_) changed_(values_);
        };
    };
    connect(zoom, &QComboBox::currentIndexChanged, this,
            change([](Settings& s, int i) { s.zoom = i + zoom_min; }));
    connect(speed, &QSpinBox::valueChanged, this,
            change([](Settings& s, int v) { s.fast_speed = v; }));
    connect(music, &QSlider::valueChanged, this,
            change([](Settings& s, int v) { s.music_volume = v; }));
    connect(effects, &QSlider::valueChanged, this,
            change([](Settings& s, int v) { s.effects_volume = v; }));
    connect(pause, &QCheckBox::toggled, this,
            change([](Settings& s, bool v) { s.focus_pause = v; }));
    connect(record, &QCheckBox::toggled, this, change([](Settings& s, bool v) { s.record = v; }));
}

void SettingsDialog::offer_zooms(int largest) {
    // At least one entry must remain, or the upper bound of the clamp in refresh_ would fall below
    // its lower one.
    offer_(std::clamp(largest, zoom_min, zoom_max));
    // A refilled list has lost the user's selection; values_ restores it.
    refresh_();
}

void SettingsDialog::show_values(const Settings& now) {
    values_ = now;
    refresh_();
}

} // namespace verusora
