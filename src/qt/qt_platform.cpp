/*
 * Carries out the game's requests for waiting, painting, sound, message boxes and text drawing
 * with Qt. Waits and boxes run nested event loops, so each blocks the view first, brings it up to
 * date and unblocks it afterwards. Until attach supplies the view, boxes have no parent and waits
 * paint nothing, which lets main report an error early. Once quit_soon has set quitting_, new
 * waits return at once and new boxes give their safe answer without being shown.
 */
#include "qt/qt_platform.h"

#include "qt/app_setup.h"
#include "qt/display_text.h"
#include "qt/fonts.h"
#include "qt/game_view.h"
#include "qt/late_sound.h"
#include "qt/zoom.h"
#include "shell/events.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QDate>
#include <QEventLoop>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace verusora {
namespace {

// A wait longer than any of the game's own is a fault, not worth a window frozen for days.
constexpr int longest_sleep_ms = 10000;

} // namespace

QtPlatform::QtPlatform(bool sound) {
    if (sound) sound_ = std::make_unique<LateSound>();
}

QtPlatform::~QtPlatform() = default;

// Main attaches before the game starts; the music callback uses both pointers without testing
// them.
void QtPlatform::attach(Game& g, GameView& view) {
    game_ = &g;
    view_ = &view;
    if (sound_)
        sound_->on_music_end = [this] {
            music_ended(*game_);
            view_->sync();
        };
}

void QtPlatform::sleep(int ms) {
    wait(ms, false);
}

void QtPlatform::typing_pause(int ms) {
    wait(ms, true);
}

// While hurried, the many short waits repaint at most once a frame, so painting does not
// eat the time saved; a wait long enough to read always shows the window as it is.
bool QtPlatform::paint_due(int ms) {
    const auto now = std::chrono::steady_clock::now();
    if (fast_.on() && ms < 16 && now - last_paint_ < std::chrono::milliseconds(16)) return false;
    // Marked as painted here, before the caller syncs, so a caller told true must go on to paint.
    last_paint_ = now;
    return true;
}

void QtPlatform::wait(int ms, bool typing) {
    using namespace std::chrono;
    if (quitting_) return;
    // The hurry is read afresh while waiting: Shift pressed during a pause shortens it at once.
    const int asked = std::clamp(ms, 0, longest_sleep_ms);
    auto length = [&] {
        return milliseconds(typing ? fast_.typing_ms(asked) : fast_.wait_ms(asked));
    };
    const auto now = steady_clock::now();
    // Waits that follow each other keep their pace: the time spent painting between two of
    // them comes out of the second, so typing a message takes what its steps add up to.
    const auto base = now - last_wake_ < milliseconds(50) ? last_wake_ : now;
    auto wake = base + length();
    if (view_) {
        view_->block();
        if (paint_due(static_cast<int>(length().count()))) view_->sync();
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (;;) {
        wake = base + length();
        const auto left = duration_cast<milliseconds>(wake - steady_clock::now()).count();
        if (left <= 0 || quitting_) {
            // Even a wait that is already over handles pending events once, so a run of
            // zero-length waits still lets input and painting through.
            QCoreApplication::processEvents();
            break;
        }
        // Slept in slices of at most 20 ms, so a change of the hurry or a quit is noticed soon.
        timer.start(static_cast<int>(std::min<long long>(left, 20)));
        loop.exec();
    }
    // The due time is kept, not the actual one, so that a late timer does not add up over many
    // waits.
    last_wake_ = wake;
    if (view_) view_->unblock();
}

void QtPlatform::repaint() {
    if (!view_ || !paint_due(0)) return;
    view_->sync();
    // Delivers the posted update requests now, without running an event loop that would take input
    // too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void QtPlatform::play_wave(int channel, const std::filesystem::path& file) {
    if (sound_) sound_->play_wave(channel, file);
}

void QtPlatform::play_music(const std::filesystem::path& file) {
    if (sound_) sound_->play_music(file);
}

void QtPlatform::stop_music() {
    if (sound_) sound_->stop_music();
}

QWidget* QtPlatform::box_parent() const {
    if (!view_) return nullptr;
    if (view_->main_window().widget()->isVisible()) return view_->main_window().widget();
    if (view_->story_window().widget()->isVisible()) return view_->story_window().widget();
    return nullptr;
}

// Shows the box and returns the button pressed; safe is the answer given when the game quits
// instead.
int QtPlatform::run_box(QMessageBox& box, int safe) {
    if (quitting_) return safe;
    box.setWindowTitle(box_title());
    // At the window's zoom, beside the game's text.
    if (view_) box.setFont(zoomed_ui_font(view_->main_window().scale().factor));
    if (view_) view_->block(), view_->sync();
    // Boxes can nest, as the event loop runs inside exec: the outer box and its safe answer are
    // put back afterwards, so quit_soon acts on the innermost one.
    QMessageBox* outer = std::exchange(open_box_, &box);
    int outer_safe = std::exchange(open_safe_, safe);
    int result = box.exec();
    open_box_ = outer;
    open_safe_ = outer_safe;
    if (view_) view_->unblock();
    // Forgets the last wake, so the next wait counts from its own start and not from before the
    // box.
    last_wake_ = {};
    return result;
}

void QtPlatform::quit_soon() {
    quitting_ = true;
    if (open_box_) open_box_->done(open_safe_);
}

bool QtPlatform::ask(const std::string& text, bool default_yes) {
    QMessageBox box(QMessageBox::Question, QString(), display_text(text),
                    QMessageBox::Yes | QMessageBox::No, box_parent());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい"));
    box.button(QMessageBox::No)->setText(QStringLiteral("いいえ"));
    box.setDefaultButton(default_yes ? QMessageBox::Yes : QMessageBox::No);
    // Quitting counts as No, even where Yes is the default button.
    return run_box(box, QMessageBox::No) == QMessageBox::Yes;
}

bool QtPlatform::confirm(const std::string& text) {
    return ask(text, true);
}

bool QtPlatform::confirm_default_no(const std::string& text) {
    return ask(text, false);
}

void QtPlatform::alert(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), display_text(text), QMessageBox::Ok,
                    box_parent());
    run_box(box, QMessageBox::Ok);
}

void QtPlatform::error(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QString(), display_text(text), QMessageBox::Ok,
                    box_parent());
    run_box(box, QMessageBox::Ok);
}

Date QtPlatform::today() {
    QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

void QtPlatform::draw_text(Picture& target, int x, int y, const std::string& text,
                           const Font& font) {
    if (target.empty()) return;
    QImage image(target.width, target.height, QImage::Format_RGB32);
    for (int row = 0; row < target.height; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int col = 0; col < target.width; ++col) line[col] = 0xFF000000u | target.at(col, row);
    }
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read back.
        QPainter p(&image);
        p.setFont(qt_font(font));
        p.setPen(qt_color(font.color));
        // Qt places text by its baseline, while y is the top of the line: with y 10 and an ascent
        // of 12, the baseline is at 22.
        p.drawText(QPoint(x, y + qt_metrics(font).ascent()), display_text(text));
    }
    for (int row = 0; row < target.height; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        // Drops the alpha byte added above, as the picture's pixels hold colour only.
        for (int col = 0; col < target.width; ++col) target.set(col, row, line[col] & 0xFFFFFFu);
    }
}

int QtPlatform::text_width(const std::string& text, const Font& font) {
    return qt_metrics(font).horizontalAdvance(display_text(text));
}

void QtPlatform::close_main_window() {
    if (view_) view_->close_all();
    // Main turns off quitting with the last window, so closing the windows does not end the event
    // loop by itself.
    QCoreApplication::quit();
}

} // namespace verusora
