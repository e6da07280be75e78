// Writes a generated project of small asset files (ProjectGenerator.h) into a new or empty data
// folder, for benchmarks that start the editor on it. Usage: generate_project <data folder> <count>
#include "ProjectGenerator.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
	QCoreApplication app(argc, argv);
	const QStringList args = app.arguments();
	bool ok = false;
	const int count = args.size() == 3 ? args.at(2).toInt(&ok) : 0;
	if (!ok || count < 0)
	{
		std::fprintf(stderr, "usage: generate_project <data folder> <count>\n");
		return 2;
	}
	QString error;
	if (!generateProject(args.at(1), count, &error))
	{
		std::fprintf(stderr, "%s\n", qPrintable(error));
		return 1;
	}
	return 0;
}
