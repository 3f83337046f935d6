// The floor the game's start-up is measured against: the same title screen made of stock Qt
// widgets (the same texts, fonts, sizes and places, three buttons and two frames), with none
// of the game behind it.
// stock_title [--quit-after-first-frame]

#include "qt/first_frame.h"
#include "shell/form/own_texts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyleFactory>

namespace {

// Builds a fixed title screen from ordinary Qt widgets and runs the event loop on it. main sets
// the style and the window's palette, then places everything by absolute pixel rectangles through
// font, label and frame. Each widget is owned by its parent, so nothing is deleted by hand, and
// coordinates count from the parent's corner. Siblings made later lie above earlier ones, so the
// order of the calls decides which text covers which. Font sizes are in pixels, so that the texts
// keep their proportion to the fixed rectangles.
QFont font(const char* family, int px, bool bold, bool italic = false) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The colour goes in through the palette's WindowText role, which QLabel draws its text with. The
// alignment is set because a QLabel centres its text vertically by default, which would shift it
// within the rectangle.
void label(QWidget* parent, QRect at, const char* text, const QFont& f, QColor colour) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setGeometry(at);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QGroupBox* frame(QWidget* parent, QRect at, const char* caption) {
    auto* box = new QGroupBox(QString::fromUtf8(caption), parent);
    box->setGeometry(at);
    box->setFont(font("IPAPGothic", 12, true));
    return box;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Set before any widget exists. If the style cannot be created, Qt's default one stays.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QWidget window;
    window.setWindowTitle(QStringLiteral("ヴェルミナ★ソラＭｅｒｉｄｉａ　ver1.4"));
    window.setFixedSize(711, 395);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, QColor(0x40, 0x80, 0x80));
    window.setPalette(pal);
    window.setAutoFillBackground(true);
    window.setFont(font("IPAPGothic", 12, true));

    frame(&window, {552, 216, 153, 133}, "じゅくれんど");
    QGroupBox* title = frame(&window, {0, 0, 705, 389}, "STARTER");
    const QFont mincho = font("IPAPMincho", 27, true), small = font("IPAPGothic", 12, true);
    const QFont release = font("IPAPGothic", 12, true, true);
    label(title, {81, 28, 560, 140}, "meridia", font("IPAPMincho", 133, true), Qt::black);
    // The black copy comes first and the white one over it, 2 pixels right and 2 up, which leaves
    // a shadow. The subtitle and release line below are paired in the same way with smaller
    // offsets.
    label(title, {247, 94, 260, 30}, "ヴェルミナ・ソラ", mincho, Qt::black);
    label(title, {249, 92, 260, 30}, "ヴェルミナ・ソラ", mincho, Qt::white);
    label(title, {271, 122, 220, 14}, verusora::title_subtitle, small, Qt::black);
    label(title, {139, 137, 140, 14}, verusora::title_release_line, release, Qt::black);
    label(title, {271, 120, 220, 14}, verusora::title_subtitle, small, Qt::white);
    label(title, {138, 136, 140, 14}, verusora::title_release_line, release, Qt::white);
    QPixmap star(24, 24);
    // A new QPixmap's content is undefined until it is filled.
    star.fill(Qt::transparent);
    // The temporary painter ends with this statement, before the pixmap is handed on. The 6-pixel
    // square is centred: (24 - 6) / 2 = 9.
    QPainter(&star).fillRect(9, 9, 6, 6, Qt::yellow);
    auto* star_l = new QLabel(title);
    star_l->setPixmap(star);
    star_l->setGeometry(368, 96, 24, 24);
    label(title, {120, 150, 470, 14},
          "続きからプレーする場合はコレを選んでね。（ソフトを閉じると自動的にセーブします）", small,
          Qt::white);
    label(title, {160, 210, 390, 14},
          "はじめてプレーする時はこれを選んでね。全てのデータが初期化されます。", small, Qt::white);
    label(title, {120, 360, 470, 14},
          "※画面のプロパティは「小さいフォント」「フルカラー」でお楽しみください。",
          font("IPAPGothic", 12, false), QColor(0xC0, 0xC0, 0xC0));
    // pair turns each caption into a const char*, so captions of different lengths still give a
    // list of one type.
    for (auto [at, caption] : {std::pair{QRect(242, 168, 225, 25), "コンティニュー"},
                               std::pair{QRect(242, 228, 225, 25), "初期化して最初からプレイ"},
                               std::pair{QRect(240, 288, 229, 25), "オープニング"}}) {
        auto* b = new QPushButton(QString::fromUtf8(caption), title);
        b->setGeometry(at);
    }
    // Called before show, so that it is in place when the first frame is painted.
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-first-frame")))
        verusora::quit_after_first_frame(&window);
    window.show();
    return QApplication::exec();
}
