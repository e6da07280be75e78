// crash_probe [-probe_dump_folder <folder>] [editor options...]
// Starts like the editor: scans the editor's options and, unless it reports a crash, installs the
// crash dumper (dumps in <folder>, relaunching this program); then crashes with a null write.
// Started with -editor_crash_dump_file_path <dump> it reports instead: it installs no handler,
// leaves "report_mode.txt" beside the dump (the dump path and its own pid) and crashes again.
#include "crash/CrashDumper.h"
#include "crash/EditorOptions.h"

#include <os/ExecutablePath.h>

#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <unistd.h>

namespace
{

__attribute__((no_sanitize("address", "undefined"), noinline)) void null_write()
{
	int *volatile target = nullptr;
	*target = 1;
}

bool write_report_marker(const QString &dump_path)
{
	QSaveFile marker(QFileInfo(dump_path).absolutePath() + QStringLiteral("/report_mode.txt"));
	const QByteArray text = dump_path.toUtf8() + '\n' + QByteArray::number(getpid()) + '\n';
	return marker.open(QIODevice::WriteOnly) && marker.write(text) == text.size() && marker.commit();
}

} // namespace

int main(int argc, char **argv)
{
	QStringList arguments;
	for (int i = 0; i < argc; ++i)
		arguments.append(QString::fromLocal8Bit(argv[i]));
	const OrvantaEditor::EditorOptions options = OrvantaEditor::scan_editor_options(arguments);

	if (!options.crash_dump_file_path.isEmpty())
	{
		if (!write_report_marker(options.crash_dump_file_path))
			return 2;
		null_write();
		return 3;
	}

	const int at = arguments.indexOf(QStringLiteral("-probe_dump_folder"));
	const QString folder = at > 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : os::executableFolder();
	OrvantaEditor::CrashDumper dumper(options.full_memory_dumps, folder, os::executablePath());
	null_write();
	return 3;
}
