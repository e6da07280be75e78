#include "InstalledLauncher.h"

#include <QFile>
#include <QProcess>

#include <cstring>

#include <elf.h>

bool install_launcher(const QString &prefix, QString *error)
{
	QProcess install;
	install.setProcessChannelMode(QProcess::MergedChannels);
	install.start(QStringLiteral(CMAKE_COMMAND_PATH),
		{"--install", QStringLiteral(BUILD_TREE), "--prefix", prefix, "--component", "launcher"});
	const bool finished = install.waitForFinished(120000);
	if (finished && install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0)
		return true;
	*error = QString::fromLocal8Bit(install.readAll());
	return false;
}

namespace
{

template <class T>
bool read_at(const QByteArray &bytes, quint64 offset, T &value)
{
	if (offset > quint64(bytes.size()) || quint64(bytes.size()) - offset < sizeof(T))
		return false;
	std::memcpy(&value, bytes.constData() + offset, sizeof(T));
	return true;
}

QString string_at(const QByteArray &bytes, const Elf64_Shdr &table, quint64 index)
{
	if (index >= table.sh_size || table.sh_offset + table.sh_size > quint64(bytes.size()))
		return QString();
	const char *start = bytes.constData() + table.sh_offset + index;
	const char *end = bytes.constData() + table.sh_offset + table.sh_size;
	return QString::fromUtf8(start, int(qstrnlen(start, uint(end - start))));
}

} // namespace

ElfDynamic read_elf_dynamic(const QString &path)
{
	ElfDynamic result;
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly))
		return result;
	const QByteArray bytes = file.readAll();
	Elf64_Ehdr header;
	if (!read_at(bytes, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
		|| header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr))
		return result;
	for (quint64 i = 0; i < header.e_shnum; i++)
	{
		Elf64_Shdr section;
		if (!read_at(bytes, header.e_shoff + i * sizeof(Elf64_Shdr), section))
			return result;
		if (section.sh_type != SHT_DYNAMIC)
			continue;
		Elf64_Shdr strings;
		if (!read_at(bytes, header.e_shoff + quint64(section.sh_link) * sizeof(Elf64_Shdr), strings))
			return result;
		for (quint64 offset = section.sh_offset; offset + sizeof(Elf64_Dyn) <= section.sh_offset + section.sh_size;
			 offset += sizeof(Elf64_Dyn))
		{
			Elf64_Dyn entry;
			if (!read_at(bytes, offset, entry) || entry.d_tag == DT_NULL)
				break;
			if (entry.d_tag == DT_NEEDED)
				result.needed.append(string_at(bytes, strings, entry.d_un.d_val));
			else if (entry.d_tag == DT_RPATH)
				result.rpath = string_at(bytes, strings, entry.d_un.d_val);
			else if (entry.d_tag == DT_RUNPATH)
				result.runpath = string_at(bytes, strings, entry.d_un.d_val);
		}
		result.ok = true;
		return result;
	}
	// A file without a dynamic section (a static program) needs nothing.
	result.ok = true;
	return result;
}
