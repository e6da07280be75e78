#include <zedaraveri/core/FileName.h>

#include <QRegularExpression>

namespace core
{

namespace
{

// Device names that Windows reserves in every folder, with or without an extension.
bool isReservedDeviceName(const QString &name)
{
	static const QRegularExpression reserved(QStringLiteral("^(con|prn|aux|nul|com[0-9]|lpt[0-9])(\\..*)?$"),
		QRegularExpression::CaseInsensitiveOption);
	return reserved.match(name).hasMatch();
}

} // namespace

bool isForbiddenFileNameCharacter(QChar c)
{
	const ushort code = c.unicode();
	if (code < 0x20 || code == 0x7f)
		return true;
	switch (code)
	{
	case '/':
	case '\\':
	case '<':
	case '>':
	case ':':
	case '"':
	case '|':
	case '?':
	case '*':
		return true;
	default:
		return false;
	}
}

bool isValidFileName(const QString &name)
{
	if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
		return false;
	if (name.toUtf8().size() > 255)
		return false;
	for (const QChar c : name)
		if (isForbiddenFileNameCharacter(c))
			return false;
	if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
		return false;
	return !isReservedDeviceName(name);
}

bool isValidFileName(const char *name)
{
	if (!name)
		return false;
	// Bytes that are not UTF-8 would be stored under a different name than asked for.
	const QByteArray bytes(name);
	const QString text = QString::fromUtf8(bytes);
	return text.toUtf8() == bytes && isValidFileName(text);
}

QString convertToValidFileName(const QString &name, const QString &replacement)
{
	QString result;
	result.reserve(name.size());
	for (const QChar c : name)
	{
		if (isForbiddenFileNameCharacter(c))
			result += replacement;
		else
			result += c;
	}
	return result;
}

} // namespace core
