// startup.sh's reference: a bare Qt main window, started and shown the way the editor shows its own
// (the log's total line is written once the main window is exposed). Prints one line when the window
// is on screen, then runs until it is ended, as the editor does under the benchmark.
//
//   bare_window
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QWindow>

#include <cstdio>

int main(int argc, char **argv)
{
	QElapsedTimer sinceMain;
	sinceMain.start();
	QApplication app(argc, argv);
	QMainWindow window;
	window.setWindowTitle(QStringLiteral("Bare window"));
	window.resize(1280, 720);
	window.show();
	// The same bounded wait the editor's splash does before it leaves the screen to the main window.
	QWindow *handle = window.windowHandle();
	while (handle && !handle->isExposed() && sinceMain.elapsed() < 10000)
		QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
	std::printf("Bare window shown: %lldms\n", static_cast<long long>(sinceMain.elapsed()));
	std::fflush(stdout);
	return app.exec();
}
