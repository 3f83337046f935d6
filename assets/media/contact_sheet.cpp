// Lays every picture of a cg folder on one PNG, each with its file name under it, so the
// whole art set can be reviewed at a glance.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

namespace {

// Natural order, so unit2 comes before unit10.
bool natural_less(const QString& a, const QString& b) {
    int i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            // A run of digits compares as one number: after the equal "unit", 2 is less than 10.
            // Equal values such as 02 and 2 carry on behind both runs.
            int si = i, sj = j;
            while (i < a.size() && a[i].isDigit()) ++i;
            while (j < b.size() && b[j].isDigit()) ++j;
            const long x = a.mid(si, i - si).toLong(), y = b.mid(sj, j - sj).toLong();
            if (x != y) return x < y;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One name has run out, so the one with less left sorts first: "unit" before "unit2".
    return a.size() - i < b.size() - j;
}

} // namespace

int main(int argc, char** argv) {
    // Lets the tool run without a display, yet keeps a platform the user has set. It must come
    // before the application object, which picks the platform when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CG_FOLDER OUT.png\n", argv[0]);
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    QStringList names = dir.entryList({"*.bmp"}, QDir::Files);
    std::sort(names.begin(), names.end(), natural_less);
    if (names.isEmpty()) {
        std::fprintf(stderr, "no pictures in %s\n", argv[1]);
        return 1;
    }
    // Small pictures are shown twice as large so their pixels can be judged.
    const int sheet_w = 1400, pad = 8, label_h = 14;
    struct Cell {
        QImage img;
        QString name;
        int x, y;
    };
    std::vector<Cell> cells;
    int x = pad, y = pad, row_h = 0;
    for (const QString& n : names) {
        QImage img(dir.filePath(n));
        // Files that do not load are skipped, so the count printed at the end can be lower than
        // the number of names.
        if (img.isNull()) continue;
        if (img.width() <= 140 && img.height() <= 140)
            img = img.scaled(img.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // A narrow picture still takes 70 pixels, to leave room for its label.
        const int w = std::max(img.width(), 70);
        // Starts a new row below the tallest picture of the current one. A picture wider than the
        // sheet still gets a row and is cut off at the right.
        if (x + w > sheet_w - pad) {
            x = pad;
            y += row_h + label_h + pad;
            row_h = 0;
        }
        // Cells are only placed here and painted later, as the sheet's height is known after the
        // last row.
        cells.push_back({img, n, x, y});
        x += w + pad;
        row_h = std::max(row_h, img.height());
    }
    QImage sheet(sheet_w, y + row_h + label_h + pad, QImage::Format_RGB32);
    sheet.fill(QColor(0x50, 0x58, 0x68));
    QPainter p(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::white);
    for (const Cell& c : cells) {
        p.drawImage(c.x, c.y, c.img);
        // The y given to drawText is the baseline, so 11 keeps the name inside the 14 pixel label
        // strip.
        p.drawText(c.x, c.y + c.img.height() + 11, c.name);
    }
    p.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%zu pictures -> %s\n", cells.size(), argv[2]);
    return 0;
}
