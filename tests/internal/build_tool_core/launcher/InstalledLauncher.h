#pragma once

#include <QString>
#include <QStringList>

// The launcher program and its files as the editor's install lays them out: "<prefix>/bin/".
// Runs the build tree's install of the launcher component; false with CMake's output in `error`.
bool install_launcher(const QString &prefix, QString *error);

// What the dynamic section of an ELF file names; `ok` is false when the file is no 64-bit ELF.
struct ElfDynamic
{
	bool ok = false;
	QStringList needed;
	QString rpath;
	QString runpath;
};
ElfDynamic read_elf_dynamic(const QString &path);
