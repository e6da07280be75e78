#include <zedaraveri/cs/ComponentNames.h>

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/cs/Manager.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <QFileInfo>
#include <QSet>

namespace cs
{

namespace
{

QString componentName(const QString &name)
{
	return name.endsWith(QLatin1String(".cs"), Qt::CaseInsensitive) ? name.left(name.size() - 3) : name;
}

bool isIdentifierStart(QChar c)
{
	return c.isLetter() || c == QLatin1Char('_');
}

bool isIdentifierPart(QChar c)
{
	return c.isLetterOrNumber() || c == QLatin1Char('_') || c.category() == QChar::Mark_NonSpacing
		|| c.category() == QChar::Mark_SpacingCombining || c.category() == QChar::Punctuation_Connector;
}

bool isKeyword(const QString &name)
{
	static const QSet<QString> keywords = {
		"abstract", "as", "base", "bool", "break", "byte", "case", "catch", "char", "checked", "class", "const",
		"continue", "decimal", "default", "delegate", "do", "double", "else", "enum", "event", "explicit", "extern",
		"false", "finally", "fixed", "float", "for", "foreach", "goto", "if", "implicit", "in", "int", "interface",
		"internal", "is", "lock", "long", "namespace", "new", "null", "object", "operator", "out", "override",
		"params", "private", "protected", "public", "readonly", "ref", "return", "sbyte", "sealed", "short",
		"sizeof", "stackalloc", "static", "string", "struct", "switch", "this", "throw", "true", "try", "typeof",
		"uint", "ulong", "unchecked", "unsafe", "ushort", "using", "virtual", "void", "volatile", "while"};
	return keywords.contains(name);
}

} // namespace

CSharpFileType getCSharpFileType(const as::Asset &asset)
{
	if (asset.isNull() || asset.type() != as::ASSET_TYPE_CSHARP_COMPONENT)
		return CSHARP_FILE_TYPE_NONE;
	return asset.isBlocked() ? CSHARP_FILE_TYPE_SOURCE : CSHARP_FILE_TYPE_COMPONENT;
}

bool isUniqueCSharpComponentName(const QString &name)
{
	const QString wanted = componentName(name);
	const Manager *manager = depr::g.csManager;
	if (manager && manager->initialized())
	{
		const QHash<Orvanta::OGUID, QString> sources = manager->sources();
		for (const QString &path : sources)
			if (QFileInfo(path).completeBaseName() == wanted)
				return false;
		return true;
	}
	if (const as::AssetManager *assets = depr::g.assetManager)
	{
		for (const as::Asset &asset : assets->assets(as::ASSET_TYPE_CSHARP_COMPONENT))
			if (QFileInfo(asset.path()).completeBaseName() == wanted)
				return false;
	}
	return true;
}

bool isValidCSharpComponentName(const QString &name)
{
	const QString identifier = componentName(name);
	if (identifier.isEmpty() || !isIdentifierStart(identifier.at(0)))
		return false;
	for (const QChar c : identifier)
		if (!isIdentifierPart(c))
			return false;
	return !isKeyword(identifier);
}

} // namespace cs
