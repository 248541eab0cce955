#include "app/ui/CMainFrame.h"
#include "app/ui/CNutritionApp.h"
#include "app/ui/ProgramIcon.h"
#include "app/ui/ProgramStyle.h"
#include "app/ui/Translations.h"
#include "platform/AppEnvironment.h"
#include "platform/InformationOptions.h"
#include "platform/ui/QtMessageBox.h"
#include "platform/ui/QtWaitCursor.h"
#include "platform/ui/ScreenZoom.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kUsageError = 2;

// Qt's own options, which QApplication takes (a session manager restores the program with
// -session): with a value, and without.
bool IsQtOption(const char* arg, bool* takesValue)
{
    static const char* const kWithValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
        "display",     "geometry",           "title",         "name",   "qmljsdebugger"};
    static const char* const kAlone[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};
    if (arg[0] != '-')
        return false;
    const char* name = arg[1] == '-' ? arg + 2 : arg + 1;
    const char* equals = std::strchr(name, '=');
    const size_t length = equals ? static_cast<size_t>(equals - name) : std::strlen(name);
    const auto is = [&](const char* option) {
        return std::strlen(option) == length && std::strncmp(name, option, length) == 0;
    };
    for (const char* option : kWithValue)
        if (is(option)) {
            *takesValue = equals == nullptr;
            return true;
        }
    for (const char* option : kAlone)
        if (is(option) && !equals) {
            *takesValue = false;
            return true;
        }
    return false;
}

// --zoom N (or --zoom=N): the zoom in percent at which the 240 x 320 screen is shown; 0 when
// not given. Anything else is refused with the exit status of a usage error, -1 when all is well.
int ReadArguments(int argc, char** argv, int* zoom)
{
    *zoom = 0;
    for (int i = 1; i < argc; ++i) {
        const char* value = nullptr;
        bool qtValue = false;
        if (std::strcmp(argv[i], "--zoom") == 0)
            value = i + 1 < argc ? argv[++i] : "";
        else if (std::strncmp(argv[i], "--zoom=", 7) == 0)
            value = argv[i] + 7;
        else if (IsQtOption(argv[i], &qtValue)) {
            i += qtValue ? 1 : 0; // QApplication reads it
            continue;
        }
        if (!value) {
            std::fprintf(stderr, "vellamo: unknown option \"%s\"; \"vellamo --help\" lists the options.\n",
                         argv[i]);
            return kUsageError;
        }
        *zoom = ScreenZoom::Parse(QString::fromLocal8Bit(value));
        if (!*zoom) {
            std::fprintf(
                stderr,
                "vellamo: --zoom takes 1 to 4 in steps of 0.25, or 100%% to 400%% in steps of 25%%.\n");
            return kUsageError;
        }
    }
    return -1;
}

const char* const kNoDisplay = "vellamo: a graphical session is needed to show the diary; vellamo-cli keeps "
                               "the same diary without one.\n";

// Whether a window system is named at all: without one Qt stops with a text of its own.
bool DisplayNamed()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// While the application connects to the display, the window system's complaints are held back:
// a display that cannot be reached ends the program with one sentence of its own.
QtMessageHandler g_previousHandler = nullptr;
struct HeldBack
{
    QtMsgType type;
    QByteArray category;
    QString message;
};
QList<HeldBack> g_heldBack;

void WhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplay, stderr);
        std::_Exit(1);
    }
    g_heldBack.append({type, QByteArray(context.category), message});
}

void Connected()
{
    qInstallMessageHandler(g_previousHandler);
    for (const HeldBack& m : g_heldBack)
        qt_message_output(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()), m.message);
    g_heldBack.clear();
}

const char* const kHelp =
    "Usage: vellamo [--zoom N]\n"
    "Vellamo: a personal nutrition and diet diary for everyone in the house. Each person keeps a\n"
    "profile with a diet plan and records the meals they eat and the exercises they do, day by day.\n"
    "\n"
    "Options:\n"
    "  --zoom N     show the 240 x 320 screen N times as large (1 to 4 in steps of 0.25, or\n"
    "               100% to 400% in steps of 25%), on top of the scale of QT_SCALE_FACTOR and\n"
    "               the screen; without it, the zoom last chosen in the View menu, or else the\n"
    "               largest that fits the screen; never larger than fits the screen\n"
    "  --help       show this help\n"
    "  --version    show the version\n"
    "\n"
    "The data folder is $VELLAMO_HOME when it is set, otherwise the XDG data folder; backups and the\n"
    "default nutrient database are kept in the documents folder. vellamo-cli keeps the same diary\n"
    "from the command line. Press F1 in the program for its help.\n";

} // namespace

int main(int argc, char** argv)
{
    if (const int answered = AnswerInformationOptions(argc, argv, "vellamo", kHelp); answered >= 0)
        return answered;
    int zoom = 0;
    if (const int refused = ReadArguments(argc, argv, &zoom); refused >= 0)
        return refused;
    if (!DisplayNamed()) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }
    g_previousHandler = qInstallMessageHandler(WhileConnecting);
    QApplication app(argc, argv);
    Connected();
    QApplication::setStyle(new ProgramStyle);
    QApplication::setApplicationName(QStringLiteral("Vellamo"));
    QApplication::setApplicationVersion(QLatin1String(Version::kText));
    QApplication::setDesktopFileName(QLatin1String(Version::kAppId));
    Translations::Install(QLocale(), Translations::Folders());

    QString error;
    std::unique_ptr<AppEnvironment> env = AppEnvironment::Open(&error);
    if (!env) {
        QApplication::setWindowIcon(ProgramIcon::Icon());
        if (QtMessageBox::HasScreen())
            std::fprintf(stderr, "Vellamo: %s\n", qPrintable(error));
        QtMessageBox().Show(error, IMessageBox::Icon::Stop, IMessageBox::Buttons::Ok);
        return 1;
    }

    // Widgets are laid out on the 240 x 320 screen; Qt scales the drawing by the zoom on top of the
    // user's own scale: the one given, else the one chosen last time, else the largest that fits.
    // None is larger than fits the screen, so a zoom kept from a larger screen is reduced.
    const int fits = ScreenZoom::FitScreen(QApplication::primaryScreen());
    int shown = zoom ? zoom : ScreenZoom::Kept(env->TheRegistry());
    shown = shown ? std::min(shown, fits) : fits;
    ScreenZoom::Apply(shown);

    QtMessageBox messages;
    QtWaitCursor waitCursor;
    CNutritionApp nutrition(*env, messages, waitCursor);
    // The window icon is drawn as soon as the first screen is up (or a dialog of the start
    // waits for an answer): the first screen does not wait for its seven sizes.
    QTimer::singleShot(0, &app, [] { QApplication::setWindowIcon(ProgramIcon::Icon()); });
    if (!nutrition.StartUp())
        return nutrition.Refused() ? 1 : 0;
    // For timing the start: end as soon as the first screen has been drawn.
    if (qEnvironmentVariableIsSet("VELLAMO_QUIT_AFTER_START")) {
        nutrition.Frame()->repaint();
        // What was shown, for the tests of the zoom: the window in pixels of the screen, and the
        // scale a program started from here gets.
        const QWidget* frame = nutrition.Frame();
        std::printf("window %dx%d, children's QT_SCALE_FACTOR \"%s\"\n",
                    qRound(frame->width() * frame->devicePixelRatioF()),
                    qRound(frame->height() * frame->devicePixelRatioF()),
                    qgetenv("QT_SCALE_FACTOR").constData());
        std::printf("at %d,%d%s\n", qRound(frame->geometry().x() * frame->devicePixelRatioF()),
                    qRound(frame->geometry().y() * frame->devicePixelRatioF()),
                    frame->isMaximized() ? ", maximized" : "");
        // And the memory it took, for the benchmark: the resident set now and at its peak.
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmRSS:") || line.startsWith("VmHWM:"))
                    std::printf("%s\n", line.simplified().constData());
        return 0;
    }
    return app.exec();
}
