// vellamo-help: the help viewer. Its one argument is the help file's name directly followed by
// a topic, "Vellamo.htm#views_nutrition_diary"; it shows the bundled help at that topic.
#include "app/help/HelpWindow.h"
#include "platform/DataFolders.h"
#include "platform/InformationOptions.h"
#include "platform/Registry.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

const char* const kHelp = "Usage: vellamo-help [Vellamo.htm[#TOPIC]]\n"
                          "Shows the help of Vellamo, at TOPIC when one is given.\n"
                          "\n"
                          "Options:\n"
                          "  --help       show this help\n"
                          "  --version    show the version\n";

} // namespace

int main(int argc, char** argv)
{
    if (const int answered = AnswerInformationOptions(argc, argv, "vellamo-help", kHelp); answered >= 0)
        return answered;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vellamo Help"));

    QString topic;
    const int first = argc > 1 && std::strcmp(argv[1], "--") == 0 ? 2 : 1;
    if (argc > first) {
        const QString arg = QString::fromLocal8Bit(argv[first]);
        const qsizetype hash = arg.indexOf(QLatin1Char('#'));
        if (!arg.startsWith(QLatin1String("Vellamo.htm"))) {
            std::fprintf(stderr, "vellamo-help: usage: vellamo-help Vellamo.htm[#topic]\n");
            return 2;
        }
        if (hash >= 0)
            topic = arg.mid(hash + 1);
    }

    // The window's size is kept with the program's settings.
    const DataFolders folders = DataFolders::FromEnvironment();
    Registry registry(folders.RegistryPath(false), folders.RegistryPath(true));
    HelpWindow window(&registry);
    window.ShowTopic(topic);
    window.show();
    return app.exec();
}
