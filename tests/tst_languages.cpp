/*
 * Builds the program's windows on fake services, puts a translation into the running application
 * and checks what the windows then say, how they are laid out and whether a text is cut. Data
 * functions supply rows of languages or counts, and the window tests install a row's language
 * before making the window they judge. Exact words are read through captionsOf, room is measured
 * by clippedTexts, and LongerTexts plays a wordy language. Each row gets fresh fakes and a fresh
 * session from init, while the object that installs languages lives on across rows, so cleanup has
 * to undo its work.
 */
#include "fakes/bookfakes.h"
#include "fakes/fakes.h"

#include "alarm/spoken.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/alarmlist.h"
#include "app/languages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// What the main window shows, control by control, as a translator sees it.
using Captions = QMap<QString, QString>;

// The keys are the test's own names for the controls and never change with the language. The
// english table and the rows of windowInTheLanguage look captions up by the same keys, so a key
// renamed here must be renamed there too.
Captions captionsOf(const TKorvel &window)
{
    // Texts are taken raw, with the & that marks the shortcut letter, so a comparison also notices
    // a shortcut that moved to another letter.
    return {{QStringLiteral("Load"), window.Button1->text()},
            {QStringLiteral("Start"), window.Button2->text()},
            {QStringLiteral("Player"), window.Button3->text()},
            {QStringLiteral("Quit"), window.Button4->text()},
            {QStringLiteral("Snooze"), window.IsSnooze->text()},
            {QStringLiteral("File"), window.File1->title()},
            {QStringLiteral("Mode"), window.Mode1->title()},
            {QStringLiteral("Repeat"), window.Repeat1->title()},
            {QStringLiteral("Setup"), window.Setup1->title()},
            {QStringLiteral("About"), window.About1->text()}};
}

// Compared as a whole map with the result of captionsOf, so it needs an entry for each key
// returned there. A control added to one and not to the other makes the comparison fail.
const Captions english{
    {QStringLiteral("Load"), QStringLiteral("Load MP3...")},
    {QStringLiteral("Start"), QStringLiteral("Start Alarm")},
    {QStringLiteral("Player"), QStringLiteral("Set Player Path")},
    {QStringLiteral("Quit"), QStringLiteral("Quit")},
    {QStringLiteral("Snooze"), QStringLiteral("Snooze Mode (Repeat every 5 min.)")},
    {QStringLiteral("File"), QStringLiteral("&File")},
    {QStringLiteral("Mode"), QStringLiteral("&Mode")},
    {QStringLiteral("Repeat"), QStringLiteral("Re&peat")},
    {QStringLiteral("Setup"), QStringLiteral("&Setup")},
    {QStringLiteral("About"), QStringLiteral("&About")}};

// Every text 40 % longer than its English, to show which controls have no room left.
class LongerTexts : public QTranslator
{
public:
    // Qt asks an installed translator for each text it looks up, and a null string means "not
    // found", which leads Qt on to the next translator or back to the source text. Qt puts the
    // number in place of %n after this returns, so the count can be ignored here.
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        const QString text = QString::fromUtf8(source);
        // Under the QGuiApplication context Qt looks up its marker for the layout direction, which
        // is no text to be shown. The null answer leaves that lookup as it would be without this
        // translator.
        if (qstrcmp(context, "QGuiApplication") == 0 || text.isEmpty()) {
            return QString();
        }
        // Integer arithmetic that rounds 40 % up: "Quit" has 4 characters, (16 + 9) / 10 = 2,
        // giving "Quitxx"; "Start Alarm" has 11, (44 + 9) / 10 = 5, not 4. The x at the end is
        // also what the tests look for to recognise a lengthened text.
        return text + QString((text.size() * 4 + 9) / 10, QLatin1Char('x'));
    }
    // A QTranslator without a loaded catalogue calls itself empty, and installTranslator returns
    // false for an empty one. The tests that install this class require true.
    bool isEmpty() const override { return false; }
};

// Gives the text as it is drawn, since the shortcut marker takes no width: "&File" becomes "File"
// and "Save && &Quit" becomes "Save & Quit".
QString withoutMnemonic(QString text)
{
    // A doubled && stands for one visible &, so it is set aside under a control character first.
    // Removing single & signs straight away would lose it.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// The controls of a form whose text is clipped at the form's font, named with their text.
QStringList clippedTexts(QWidget *form)
{
    // Three passes, over buttons, labels and the menu bar, add to one list. An empty list means
    // that everything fits. Nothing is laid out here, so the form must already have its final
    // geometry and font.
    QStringList clipped;
    const auto note = [&clipped](const QWidget *control, const QString &text) {
        // Entries look like name"text", with the quote straight after the last letter.
        // longerTextsShowWhereRoomEnds relies on that closing quote.
        clipped << control->objectName() + QLatin1Char('"') + text + QLatin1Char('"');
    };
    // The search goes through all levels below the form, so each button is measured against its
    // own parent and not against the form.
    for (const QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
        const QString text = withoutMnemonic(button->text());
        if (text.isEmpty()) {
            continue;
        }
        const QStyle *style = button->style();
        // What the window's edge leaves of it.
        int room = button->geometry().intersected(button->parentWidget()->rect()).width();
        // A check box spends width on its box and the gap beside it. At 200 pixels wide, with say
        // 16 for the box and 6 for the gap, 178 are left for the text.
        if (qobject_cast<const QCheckBox *>(button)) {
            room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button)
                    + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
        } else {
            // Other buttons lose a frame on both sides and the style's margin once: 100 pixels
            // wide, with say a frame of 2 and a margin of 6, leaves 100 - 4 - 6 = 90. The figures
            // come from the button's own style, so the result can differ between platforms.
            room -= 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button)
                    + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        }
        // A text that fills the room exactly still fits. The width is that of a single line in the
        // button's own font.
        if (button->fontMetrics().horizontalAdvance(text) > room) {
            note(button, text);
        }
    }
    for (const QLabel *label : form->findChildren<QLabel *>()) {
        if (label->text().isEmpty()) {
            continue;
        }
        const QWidget *parent = label->parentWidget();
        // The place the whole text would take, from the label's position at its preferred size. It
        // may be larger than the label's real geometry, and that excess is what the checks below
        // look for.
        const QRect needed(label->pos(), label->sizeHint());
        bool covered = false;
        // A label reaching into the control beside it is clipped as good as cut.
        for (const QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // A label with a frame counts as a control, because its border would be overrun like a
            // line edit's. Plain labels beside this one are ignored.
            const auto *frame = qobject_cast<const QLabel *>(other);
            const bool control = qobject_cast<const QAbstractButton *>(other)
                                 || qobject_cast<const QLineEdit *>(other)
                                 || (frame && frame->frameShape() != QFrame::NoFrame);
            // Once true it stays true for the remaining siblings. Hidden siblings don't count, nor
            // does the label itself, which would always meet its own rectangle.
            covered = covered
                      || (other != label && control && other->isVisibleTo(parent)
                          && other->geometry().intersects(needed));
        }
        // Cut in any of three ways: covered by a neighbour, narrower than its text, or reaching
        // past the parent. A label at x = 10 that needs 120 pixels in a parent 100 wide is noted
        // by the last check even if its own width is 120. That check covers the height as well.
        if (covered || label->width() < needed.width() || !parent->rect().contains(needed)) {
            note(label, label->text());
        }
    }
    // Only a main window has a menu bar; for a dialog the cast gives null and this pass is
    // skipped.
    if (auto *window = qobject_cast<QMainWindow *>(form)) {
        const QMenuBar *bar = window->menuBar();
        for (QAction *item : bar->actions()) {
            // Menus that find no room in the bar are moved behind its extension button and have no
            // rectangle of their own, hence the test for an empty geometry besides the one for the
            // bar's edge.
            if (!bar->rect().contains(bar->actionGeometry(item))
                || bar->actionGeometry(item).isEmpty()) {
                clipped << QStringLiteral("menu bar\"") + withoutMnemonic(item->text())
                               + QLatin1Char('"');
            }
        }
    }
    return clipped;
}

// For a person to look at: the windows in each language, beside the test's build folder.
void photograph(QWidget *form, const QString &name)
{
    const QString folder = QStringLiteral(KORVEL_TEST_BUILD_DIR "/languages");
    // QVERIFY returns only from this helper. A picture that can't be written marks the test as
    // failed, but the caller goes on and still measures its texts.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(form->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace

// Korvel in each of its languages: the catalogues it ships, Qt's own beside them, the plural
// forms of the countdown, and the mirrored window of a language written right to left.
class tst_Languages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowInTheLanguage_data();
    void windowInTheLanguage();
    void englishAndMissingLanguagesLoadNothing_data();
    void englishAndMissingLanguagesLoadNothing();
    void countdownPluralForms_data();
    void countdownPluralForms();
    void shippedCataloguesCountInTheirLanguage_data();
    void shippedCataloguesCountInTheirLanguage();
    void arabicMirrorsTheWindows();
    void everyTextFits_data();
    void everyTextFits();
    void longerTextsShowWhereRoomEnds();
    void alarmListTextsFit_data();
    void alarmListTextsFit();

private:
    std::unique_ptr<TKorvel> makeWindow();
    QStringList shownClippedTexts(const QString &name);

    // Shared by all rows of all tests, unlike the two members below, which init replaces for each
    // row.
    Languages m_languages;
    // Declared before the session, which is built from its services. Members are destroyed in
    // reverse order, so the session goes first here too.
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<AlarmSession> m_session;
};

// Qt Test runs this before each row of a data-driven test, so snooze minutes or repeat days set on
// the session in one row are gone in the next.
void tst_Languages::init()
{
    m_fakes = std::make_unique<FakeServices>();
    m_fakes->folder.folder = QDir::tempPath() + QStringLiteral("/korvel-no-folder/");
    m_session = std::make_unique<AlarmSession>(m_fakes->alarmServices());
}

// Runs after a failed check as well, which is why the tests leave the removal of the language to
// it instead of doing it at their own end. The session is dropped before the fakes it was built
// from.
void tst_Languages::cleanup()
{
    m_languages.remove(*qApp);
    m_session.reset();
    m_fakes.reset();
}

// The window is built on m_fakes and *m_session, so it must be gone before cleanup resets them.
// Callers hold it in a local variable, which sees to that.
std::unique_ptr<TKorvel> tst_Languages::makeWindow()
{
    return std::make_unique<TKorvel>(m_fakes->services(), *m_session);
}

// Both windows shown, photographed under the name, and their clipped texts.
QStringList tst_Languages::shownClippedTexts(const QString &name)
{
    // The snooze check box with its longest length, two digits.
    m_session->setSnoozeMinutes(60);
    // Both windows exist only within this call. A language, translator or repeat days meant to
    // show in them must be set before it.
    const auto window = makeWindow();
    TForm2 dialog(m_fakes->services(), *m_session);
    window->show();
    dialog.show();
    if (!QTest::qWaitForWindowExposed(window.get()) || !QTest::qWaitForWindowExposed(&dialog)) {
        // The message is returned as if it were a clipped text, so a caller that expects an empty
        // list fails and prints it. The caller that expects clipped texts rejects it because it
        // lacks the added x.
        return {QStringLiteral("the windows were not shown")};
    }
    photograph(window.get(), QStringLiteral("korvel-") + name);
    photograph(&dialog, QStringLiteral("player-path-") + name);
    return clippedTexts(window.get()) + clippedTexts(&dialog);
}

void tst_Languages::windowInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    // Captions as the language's translator wrote them, in the window once its catalogue loads.
    QTest::addColumn<Captions>("captions");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    // A row names four captions only; the test walks through the row's keys and leaves the other
    // controls unchecked.
    const auto captions = [](const char *start, const char *quit, const char *file,
                             const char *setup) {
        return Captions{{QStringLiteral("Start"), QString::fromUtf8(start)},
                        {QStringLiteral("Quit"), QString::fromUtf8(quit)},
                        {QStringLiteral("File"), QString::fromUtf8(file)},
                        {QStringLiteral("Setup"), QString::fromUtf8(setup)}};
    };
    QTest::newRow("de") << QStringLiteral("de")
                        << captions("Wecker stellen", "Beenden", "&Datei", "&Extras")
                        << Qt::LeftToRight;
    QTest::newRow("fr") << QStringLiteral("fr")
                        << captions("Activer l’alarme", "Quitter", "&Fichier", "&Options")
                        << Qt::LeftToRight;
    QTest::newRow("es") << QStringLiteral("es")
                        << captions("Activar alarma", "Salir", "&Archivo", "A&justes")
                        << Qt::LeftToRight;
    QTest::newRow("it") << QStringLiteral("it")
                        << captions("Avvia sveglia", "Esci", "&File", "&Opzioni")
                        << Qt::LeftToRight;
    QTest::newRow("pt_BR") << QStringLiteral("pt_BR")
                           << captions("Iniciar alarme", "Sair", "&Arquivo", "&Opções")
                           << Qt::LeftToRight;
    QTest::newRow("nl") << QStringLiteral("nl")
                        << captions("Wekker aan", "Afsluiten", "&Bestand", "O&pties")
                        << Qt::LeftToRight;
    QTest::newRow("pl") << QStringLiteral("pl")
                        << captions("Włącz budzik", "Zakończ", "&Plik", "&Opcje")
                        << Qt::LeftToRight;
    QTest::newRow("ru") << QStringLiteral("ru") << captions("Включить", "Выход", "&Файл", "&Опции")
                        << Qt::LeftToRight;
    QTest::newRow("uk") << QStringLiteral("uk") << captions("Увімкнути", "Вийти", "&Файл", "&Опції")
                        << Qt::LeftToRight;
    QTest::newRow("ja") << QStringLiteral("ja")
                        << captions("アラーム開始", "終了", "&ファイル", "&設定")
                        << Qt::LeftToRight;
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN")
                           << captions("开启闹钟", "退出", "文件(&F)", "设置(&S)")
                           << Qt::LeftToRight;
    QTest::newRow("ar") << QStringLiteral("ar")
                        << captions("تفعيل المنبه", "إنهاء", "&ملف", "الإ&عداد") << Qt::RightToLeft;
}

void tst_Languages::windowInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(Captions, captions);
    QFETCH(Qt::LayoutDirection, direction);

    QVERIFY2(m_languages.install(*qApp, QLocale(language)),
             qPrintable(QStringLiteral("no catalogue for ") + language));
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    // Qt's own catalogue: the file dialog's and message boxes' buttons speak the language too.
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));

    const auto window = makeWindow();
    const Captions shown = captionsOf(*window);
    for (auto caption = captions.cbegin(); caption != captions.cend(); ++caption) {
        // A key that captionsOf doesn't know yields an empty string, so a misspelt key fails here
        // and isn't passed over.
        QCOMPARE(shown.value(caption.key()), caption.value());
    }
}

void tst_Languages::englishAndMissingLanguagesLoadNothing_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English, the source language") << QStringLiteral("en_US");
    QTest::newRow("British English") << QStringLiteral("en_GB");
    QTest::newRow("the C locale") << QStringLiteral("C");
    QTest::newRow("a language Korvel does not have") << QStringLiteral("ko_KR");
}

void tst_Languages::englishAndMissingLanguagesLoadNothing()
{
    QFETCH(QString, language);
    // False is the expected answer: no catalogue was installed, and the window keeps its source
    // texts. The checks below make sure that nothing was half installed.
    QVERIFY(!m_languages.install(*qApp, QLocale(language)));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    // Nor Qt's own: a window with Korvel's English would have the buttons of another language.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    const auto window = makeWindow();
    QCOMPARE(captionsOf(*window), english);
    // The singular and plural must come out right in English even though install() reported no
    // catalogue. Sixty seconds count as one more minute, so 1 hour, 1 minute and 60 seconds are
    // said as 1 hour 2 minutes.
    QCOMPARE(timeLeftInWords(0, 0, 60), QStringLiteral("1 minute left"));
    QCOMPARE(timeLeftInWords(1, 1, 60), QStringLiteral("1 hour 2 minutes left"));
}

void tst_Languages::countdownPluralForms_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("said");

    // Left empty on purpose of the test: an empty catalogue name tells countdownPluralForms to
    // load nothing. Within this function the name hides the map of English captions above.
    const QString english;
    const QList<std::pair<int, const char *>> englishForms{{1, "1 minute left"},
                                                           {2, "2 minutes left"},
                                                           {5, "5 minutes left"},
                                                           {21, "21 minutes left"},
                                                           {22, "22 minutes left"}};
    for (const auto &[minutes, said] : englishForms) {
        QTest::addRow("English %d", minutes) << english << minutes << QString::fromUtf8(said);
    }
    // Catalogues made for this test with each language's forms, so that the countdown is shown
    // to choose them before the translators' words are in.
    const QString fixtures = QStringLiteral(KORVEL_TEST_BUILD_DIR "/plural_");
    // The counts separate the rules of the languages: 21 takes the singular again in Russian but
    // not in Polish, 22 goes with 2 in both, and Arabic has a form of its own for 2, written
    // without a digit.
    const QList<std::tuple<const char *, int, const char *>> forms{
        {"pl", 1, "została 1 minuta"},    {"pl", 2, "zostały 2 minuty"},
        {"pl", 5, "zostało 5 minut"},     {"pl", 21, "zostało 21 minut"},
        {"pl", 22, "zostały 22 minuty"},  {"ru", 1, "осталась 1 минута"},
        {"ru", 2, "осталось 2 минуты"},   {"ru", 5, "осталось 5 минут"},
        {"ru", 21, "осталась 21 минута"}, {"ru", 22, "осталось 22 минуты"},
        {"ar", 1, "بقيت دقيقة واحدة"},    {"ar", 2, "بقيت دقيقتان"},
        {"ar", 5, "بقيت 5 دقائق"},        {"ar", 21, "بقيت 21 دقيقة"},
        {"ar", 22, "بقيت 22 دقيقة"}};
    for (const auto &[language, minutes, said] : forms) {
        QTest::addRow("%s %d", language, minutes)
            << fixtures + QString::fromLatin1(language) << minutes << QString::fromUtf8(said);
    }
}

void tst_Languages::countdownPluralForms()
{
    QFETCH(QString, catalogue);
    QFETCH(int, minutes);
    QFETCH(QString, said);

    // Loaded directly and not through m_languages, so cleanup doesn't know of it. A QTranslator
    // takes itself out of the application when it is destroyed, which happens at the end of this
    // function.
    QTranslator translator;
    if (!catalogue.isEmpty()) {
        QVERIFY(translator.load(catalogue));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // The panel's seconds run from 60 down to 1: minutes - 1 and 60 seconds are whole minutes.
    QCOMPARE(timeLeftInWords(0, minutes - 1, 60), said);
}

void tst_Languages::shippedCataloguesCountInTheirLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("form"); // the word for minutes that the count takes
    const QList<std::tuple<const char *, int, const char *>> forms{
        {"pl", 1, "minuta"},  {"pl", 2, "minuty"},   {"pl", 5, "minut"},    {"pl", 21, "minut"},
        {"pl", 22, "minuty"}, {"ru", 1, "минута"},   {"ru", 2, "минуты"},   {"ru", 5, "минут"},
        {"ru", 21, "минута"}, {"ru", 22, "минуты"},  {"uk", 1, "хвилина"},  {"uk", 2, "хвилини"},
        {"uk", 5, "хвилин"},  {"uk", 21, "хвилина"}, {"uk", 22, "хвилини"}, {"de", 1, "Minute"},
        {"de", 2, "Minuten"}, {"de", 21, "Minuten"}};
    for (const auto &[language, minutes, form] : forms) {
        QTest::addRow("%s %d", language, minutes)
            << QString::fromLatin1(language) << minutes << QString::fromUtf8(form);
    }
}

// The catalogues Korvel ships, not the test's own: each count takes its language's form.
void tst_Languages::shippedCataloguesCountInTheirLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, minutes);
    QFETCH(QString, form);

    QVERIFY(m_languages.install(*qApp, QLocale(language)));
    const QString said = timeLeftInWords(0, minutes - 1, 60);
    // The count must stand at the start or after a space, so a search for 2 doesn't stop at the
    // second digit of 22. From "zostały 22 minuty" it captures "minuty". The number has to appear
    // in digits, so a form that spells it out, as the Arabic fixtures do for 1 and 2, would not
    // match.
    const QRegularExpressionMatch word =
        QRegularExpression(QStringLiteral("(?:^|\\s)%1 (\\S+)").arg(minutes)).match(said);
    // Prints the whole sentence when the count isn't found, since the captured word would then be
    // empty and say nothing.
    QVERIFY2(word.hasMatch(), qPrintable(said));
    QCOMPARE(word.captured(1), form);
}

void tst_Languages::arabicMirrorsTheWindows()
{
    // The left-to-right pair is made before Arabic is installed and the other pair after it. This
    // order gives the test its two layouts to compare.
    const auto leftToRight = makeWindow();
    TForm2 leftToRightDialog(m_fakes->services(), *m_session);
    QVERIFY(m_languages.install(*qApp, QLocale(QStringLiteral("ar"))));
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    const auto rightToLeft = makeWindow();
    TForm2 rightToLeftDialog(m_fakes->services(), *m_session);

    QCOMPARE(rightToLeft->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(rightToLeft->menuBar()->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(rightToLeft->File1->layoutDirection(), Qt::RightToLeft);
    // The main window's controls are children of its central widget, the dialog's are children of
    // the dialog itself.
    const QList<std::pair<QWidget *, QWidget *>> forms{
        {leftToRight->centralWidget(), rightToLeft->centralWidget()},
        {&leftToRightDialog, &rightToLeftDialog}};
    for (const auto &[left, right] : forms) {
        const QList<QWidget *> lefts = left->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        const QList<QWidget *> rights = right->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // Controls are paired by their position in the two lists, so both forms must create them
        // in the same order. Equal sizes also keep the index below within the second list.
        QCOMPARE(rights.size(), lefts.size());
        // A label as wide as its words keeps the edge it reads from: its width is its language's.
        for (qsizetype i = 0; i < lefts.size(); ++i) {
            const QRect place = lefts.at(i)->geometry();
            const QRect shown = rights.at(i)->geometry();
            // QRect::right() is the last pixel inside, hence the - 1. In a form 300 wide, a
            // control starting at 10 must end at 300 - 10 - 1 = 289 when mirrored, which leaves
            // the same 10 pixels free on the other side.
            QCOMPARE(shown.right(), right->width() - place.left() - 1);
            QCOMPARE(shown.top(), place.top());
            QCOMPARE(shown.height(), place.height());
        }
    }
    // The start button is on the right of the window, the load button on its left, as read.
    QVERIFY(rightToLeft->Button1->x() > rightToLeft->Button2->x());
}

void tst_Languages::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    // English goes through the same check, as the source texts have to fit as well.
    QTest::newRow("English") << QStringLiteral("en");
    for (const char *language :
         {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "uk", "ja", "zh_CN", "ar"}) {
        QTest::newRow(language) << QString::fromLatin1(language);
    }
}

// The window's size is fixed: each language's words must fit the controls as they stand.
void tst_Languages::everyTextFits()
{
    QFETCH(QString, language);
    // The result isn't checked, because the English row has no catalogue to load.
    m_languages.install(*qApp, QLocale(language));
    // The longest line of days beside the wake-up time: six days, in the language's region.
    const QLocale before;
    // The default locale belongs to the whole process and cleanup doesn't restore it, so the old
    // one is kept above and put back below.
    QLocale::setDefault(QLocale(language));
    m_session->setRepeatDays(
        {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Saturday, Qt::Sunday});
    const QStringList clipped = shownClippedTexts(language);
    // Must come before the check, since QVERIFY2 leaves the function on failure and later tests
    // would then run with this row's locale.
    QLocale::setDefault(before);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

// A text 40 % longer than its English runs out of room somewhere in the fixed window: the list
// tells a translator which controls allow no longer words, and shows the check finds them.
void tst_Languages::longerTextsShowWhereRoomEnds()
{
    // Outlives the windows, which are gone when shownClippedTexts returns, and removes itself from
    // the application when it is destroyed here.
    LongerTexts longer;
    QVERIFY(QCoreApplication::installTranslator(&longer));
    const QStringList clipped = shownClippedTexts(QStringLiteral("longer"));
    qInfo().noquote() << "No room for texts 40 % longer:" << clipped.join(QStringLiteral(", "));
    // Each found is a lengthened text, not a window that failed to show.
    QVERIFY(!clipped.isEmpty());
    // The filter keeps entries with an x right before the closing quote, so the lists are equal
    // only if each entry is a lengthened text. Filexx" passes, File" would not.
    QCOMPARE(clipped.filter(QStringLiteral("x\"")), clipped);
}

void tst_Languages::alarmListTextsFit_data()
{
    // Takes over the column and the language rows, so a language added there is checked here too.
    // The extra row's value is no locale but the word the test looks for to install LongerTexts.
    everyTextFits_data();
    QTest::newRow("40 % longer") << QStringLiteral("longer");
}

// The list's window grows with its words: in every language, and 40 % longer than English,
// nothing in it is cut.
void tst_Languages::alarmListTextsFit()
{
    QFETCH(QString, language);
    // Declared before the list so that it is destroyed after it. In the language rows it is never
    // installed.
    LongerTexts longer;
    if (language == QLatin1String("longer")) {
        QVERIFY(QCoreApplication::installTranslator(&longer));
    } else {
        m_languages.install(*qApp, QLocale(language));
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    BookFakes book(*m_fakes);
    // An empty string is what the test takes for a successful load; any other text is shown by the
    // failed comparison.
    QCOMPARE(book.load(folder.path() + QLatin1Char('/')), QString());
    AlarmList list(book.book, m_fakes->messages);
    list.showFor(1);
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    photograph(&list, QStringLiteral("alarm-list-") + language);
    const QStringList clipped = clippedTexts(&list);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    // Checks both directions: the line ends in x in the lengthened row and in no other. Without it
    // the lengthened row could pass merely because its translator never reached the list.
    QVERIFY(list.nextLine->text().endsWith(QLatin1Char('x')) == (language == "longer"));
}

// Supplies main() with a QApplication, which the widgets need. As the test class with Q_OBJECT is
// declared in this source file, the moc output has to be included after it.
QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"
