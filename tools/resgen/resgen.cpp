// Draws every picture, icon and pointer of the program into the folder given on the
// command line (src/resources/). Run with QT_QPA_PLATFORM=offscreen.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "art.h"
#include "kit.h"

int main(int argc, char** argv) {
    // Created before anything is drawn, because painting text with QFont needs a QGuiApplication
    // to exist.
    QGuiApplication app(argc, argv);
    // Exactly one argument, the output folder, is accepted; a wrong count or a missing folder
    // exits with 2, which keeps it apart from the 1 that reports a failed save.
    if (argc != 2) {
        std::fprintf(stderr, "usage: resgen <output folder>\n");
        return 2;
    }
    // The folder is only checked, never created, so it must already exist.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists()) {
        std::fprintf(stderr, "resgen: %s does not exist\n", argv[1]);
        return 2;
    }
    auto at = [&](const char* name) { return out.filePath(QString::fromLatin1(name)); };
    bool ok = true;
    // The save call sits on the left of && so it still runs after an earlier failure; written as
    // ok && save, short-circuiting would skip every remaining file once one had failed.
    auto png = [&](const QImage& img, const char* name) { ok = kit::savePng(img, at(name)) && ok; };

    QList<QImage> sizes;
    // All six sizes go into the single app.ico file.
    for (int s : {16, 24, 32, 48, 64, 128}) sizes << art::appIcon(s);
    ok = kit::saveIco(sizes, at("app.ico")) && ok;
    png(art::appIcon(48), "app_48.png");
    png(art::floatingPicture(), "floating.png");
    png(art::penPointer(), "pointer_pen.png");
    png(art::arrowPointer(), "pointer_arrow.png");

    ok = kit::saveBmp24(art::titleStrip(), at("title_strip.bmp")) && ok;
    const char* const menus[] = {"file", "edit", "functions", "tools", "settings"};
    // Five menus times two states give ten files, for example b=2, s=1 writes btn_functions_1.png;
    // the qPrintable pointer is consumed by at() within the same full expression, so it is still
    // valid when read.
    for (int b = 0; b < 5; ++b)
        for (int s = 0; s < 2; ++s)
            png(art::menuButtonGlyph(b, s),
                qPrintable(QStringLiteral("btn_%1_%2.png").arg(QLatin1String(menus[b])).arg(s)));
    for (int s = 0; s < 3; ++s)
        png(art::minimiseButton(s), qPrintable(QStringLiteral("btn_min_%1.png").arg(s)));
    for (int s = 0; s < 2; ++s)
        png(art::closeButton(s), qPrintable(QStringLiteral("btn_close_%1.png").arg(s)));
    png(art::menuIcons(), "menu_icons.png");

    ok = kit::saveJpeg(art::welcomePicture(), at("welcome.jpg"), 92) && ok;
    ok = kit::saveGif(art::feedbackBannerFrames(), 15, at("feedback_banner.gif")) && ok;

    png(art::saveChangesBackground(), "savechanges_bg.png");
    png(art::saveChangesIcon(), "savechanges_icon.png");
    png(art::saveChangesBanner(), "savechanges_banner.png");
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {{"save", "保存"}, {"discard", "不保存"}, {"return", "返回"}};
    // Three buttons times three states give nine files, for example btn_discard_2.png; the
    // captions are decoded as UTF-8 to match the source literals.
    for (const auto& b : buttons)
        for (int s = 0; s < 3; ++s)
            png(art::captionButton(QString::fromUtf8(b.caption), s),
                qPrintable(QStringLiteral("btn_%1_%2.png").arg(QLatin1String(b.name)).arg(s)));
    ok = kit::saveBmp24(art::aboutBanner(), at("about_banner.bmp")) && ok;
    // Exits with 1 if any single save reported failure.
    return ok ? 0 : 1;
}
