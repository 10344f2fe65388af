// The smallest Qt Widgets program of Korvel's kind: a window, a label that a one-second timer
// repaints with the seconds, a progress bar and four buttons. The start-up and idle benchmarks
// measure Korvel against it.

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Startup reference"));
    window.setFixedSize(230, 268);

    auto *clock = new QLabel(&window);
    clock->setGeometry(88, 44, 77, 21);
    auto *bar = new QProgressBar(&window);
    bar->setGeometry(12, 152, 205, 21);
    bar->setValue(40);
    const QStringList captions{QStringLiteral("One"), QStringLiteral("Two"),
                               QStringLiteral("Three"), QStringLiteral("Four")};
    for (int i = 0; i < captions.size(); ++i) {
        auto *button = new QPushButton(captions.at(i), &window);
        button->setGeometry(20 + (i % 2) * 100, 192 + (i / 2) * 32, 90, 25);
    }

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    const auto showTime = [clock] {
        clock->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    };
    showTime();
    QObject::connect(&timer, &QTimer::timeout, clock, showTime);
    timer.start(1000);

    window.show();
    return application.exec();
}
