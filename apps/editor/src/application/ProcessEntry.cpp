#include "ProcessEntry.h"

#include "AppearanceHelpers.h"
#include "Application.h"
#include "StartupPictures.h"
#include "crash/CrashDumper.h"
#include "crash/CrashReport.h"
#include "crash/EditorOptions.h"

#include <Orvanta/Log.h>
#include <os/CodePages.h>
#include <os/FontConfiguration.h>
#include <os/HugePageHeap.h>

#include <QLocale>
#include <QStringList>
#include <QTimer>

#include <clocale>
#include <memory>

namespace OrvantaEditor
{

int run_editor(int argc, char **argv)
{
	// Before the start-up's pictures, backing stores and widget trees are allocated.
	os::backHeapWithHugePages();
	os::startMappingCodePages();
	// Loads while the application is made; the style waits for it before the first text.
	os::startLoadingFontConfiguration();

	// Qt's "-platform" is not forced here: Linux has no "windows" platform plug-in, and the user's
	// own "-platform" still reaches Qt.
	if (high_dpi_scaling_wanted([](const char *name) { return qEnvironmentVariableIsSet(name); }))
		QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

	QStringList arguments;
	for (int i = 0; i < argc; ++i)
		arguments.append(QString::fromLocal8Bit(argv[i]));
	const EditorOptions options = scan_editor_options(arguments);
	for (const QString &warning : options.warnings)
		Orvanta::Log::warning("%s\n", qPrintable(warning));

	const bool crash_report_mode = !options.crash_dump_file_path.isEmpty();
	std::unique_ptr<CrashDumper> crash_dumper;
	if (!crash_report_mode)
		crash_dumper = std::make_unique<CrashDumper>(options.full_memory_dumps);

	QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
	auto app = std::make_unique<Application>(argc, argv, crash_report_mode);
	editor_icon().start();
	if (!crash_report_mode)
		splash_picture().start();

	setlocale(LC_NUMERIC, "C");
	QLocale::setDefault(QLocale(QLocale::C));

	if (crash_report_mode)
	{
		const QString path = options.crash_dump_file_path;
		QTimer::singleShot(0, app.get(), [path] { show_crash_report(path); });
	}

	const int exit_code = app->exec();
	app.reset();
	crash_dumper.reset();
	return exit_code;
}

} // namespace OrvantaEditor
