#include <build_tool_core/executables/CsprojEdits.h>

#include <Orvanta/String.h>
#include <Orvanta/Xml.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QVector>

namespace build
{

namespace
{

// The C# files source runs these edits; their texts share its translation context.
struct CsprojText
{
	Q_DECLARE_TR_FUNCTIONS(CSharpFilesSource)
};

const char PROPERTY_GROUP[] = "PropertyGroup";

QString condition_of(const Orvanta::Xml &group)
{
	const int arg = group.findArg("Condition");
	return arg < 0 ? QString() : QString::fromUtf8(group.getArgValue(arg));
}

// The pieces of a Condition between its quotes. Blank pieces are dropped as empty ones are: the
// usual form " '$(Configuration)' == 'Release' " ends with a blank one.
QStringList condition_pieces(const QString &condition)
{
	QStringList pieces;
	const Orvanta::Vector<Orvanta::String> split =
		Orvanta::String::split(Orvanta::String(condition.toUtf8().constData()), "'");
	for (const Orvanta::String &piece : split)
	{
		const QString text = QString::fromUtf8(piece.get());
		if (!text.trimmed().isEmpty())
			pieces.append(text);
	}
	return pieces;
}

bool is_property_group(const Orvanta::Xml *element)
{
	return element && qstrcmp(element->getName(), PROPERTY_GROUP) == 0;
}

struct ConfigurationGroup
{
	const Orvanta::Xml *element;
	QStringList pieces; // of its Condition
};

// The root-level PropertyGroups that carry a Condition, in order.
QVector<const Orvanta::Xml *> conditional_groups(const Orvanta::Xml &project)
{
	QVector<const Orvanta::Xml *> groups;
	for (int i = 0; i < project.getNumChildren(); i++)
	{
		const Orvanta::Xml *group = project.getChild(i);
		if (is_property_group(group) && group->findArg("Condition") >= 0)
			groups.append(group);
	}
	return groups;
}

// The root-level PropertyGroups whose Condition's last piece is exactly that configuration, in order.
QVector<ConfigurationGroup> configuration_groups(const Orvanta::Xml &project, const QString &configuration)
{
	QVector<ConfigurationGroup> groups;
	for (const Orvanta::Xml *group : conditional_groups(project))
	{
		QStringList pieces = condition_pieces(condition_of(*group));
		if (!pieces.isEmpty() && pieces.last() == configuration)
			groups.append({group, std::move(pieces)});
	}
	return groups;
}

} // namespace

QString csproj_group_configuration(const QString &condition)
{
	const QStringList pieces = condition_pieces(condition);
	if (pieces.isEmpty() || !pieces.first().contains(QLatin1String("Configuration")))
		return {};
	const QString &last = pieces.last();
	if (last.contains(QLatin1String("release"), Qt::CaseInsensitive)
		|| last.contains(QLatin1String("debug"), Qt::CaseInsensitive))
		return last;
	return {};
}

QStringList csproj_configurations(const Orvanta::Xml &project)
{
	QStringList names;
	for (const Orvanta::Xml *group : conditional_groups(project))
	{
		const QString name = csproj_group_configuration(condition_of(*group));
		if (!name.isEmpty())
			names.append(name);
	}
	return names;
}

QString choose_csproj_configuration(const QStringList &names, bool non_debug, Precision precision)
{
	if (names.size() != 2 && names.size() != 4)
	{
		qCritical().noquote() << CsprojText::tr(
			"[Build Tool] .csproj file contains unknown configuration parameters - (%1).")
									 .arg(names.join(QStringLiteral(", ")));
		return {};
	}
	const QString key = non_debug ? QStringLiteral("release") : QStringLiteral("debug");
	const bool want_double = precision == Precision::Double;
	for (const QString &name : names)
	{
		if (!name.contains(key, Qt::CaseInsensitive))
			continue;
		if (names.size() == 4 && name.contains(QLatin1String("double"), Qt::CaseInsensitive) != want_double)
			continue;
		return name;
	}
	qCritical().noquote() << CsprojText::tr("[Build Tool] .csproj file contains wrong configuration parameters - %1.")
								 .arg(names.join(QStringLiteral(", ")));
	return {};
}

QString csproj_assembly_name(const Orvanta::Xml &project, const QString &configuration)
{
	for (const ConfigurationGroup &group : configuration_groups(project, configuration))
		if (const Orvanta::Xml *name = group.element->getChild("AssemblyName"))
			return QString::fromUtf8(name->getData());
	return {};
}

QStringList csproj_configuration_arguments(const Orvanta::Xml &project, const QString &configuration)
{
	const QVector<ConfigurationGroup> groups = configuration_groups(project, configuration);
	const int bar = configuration.indexOf(QLatin1Char('|'));
	if (groups.isEmpty() || bar < 0 || !groups.first().pieces.first().contains(QLatin1String("$(Configuration)|$(Platform)")))
		return {QStringLiteral("-c"), configuration};
	QStringList args = {QStringLiteral("-c"), configuration.left(bar)};
	const QString platform = configuration.mid(bar + 1);
	if (!platform.isEmpty())
		args.append(QStringLiteral("-p:Platform=") + platform);
	return args;
}

void remove_post_build_target(Orvanta::Xml &project)
{
	for (int i = 0; i < project.getNumChildren(); i++)
	{
		Orvanta::Xml *target = project.getChild(i);
		if (qstrcmp(target->getName(), "Target") != 0)
			continue;
		const int name = target->findArg("Name");
		if (name >= 0 && qstrcmp(target->getArgValue(name), "PostBuild") == 0)
		{
			project.removeChild(target);
			return;
		}
	}
}

void set_application_icon(Orvanta::Xml &project, const QString &icon_path)
{
	const QByteArray path = QDir::toNativeSeparators(icon_path).toUtf8();
	for (int i = 0; i < project.getNumChildren(); i++)
	{
		Orvanta::Xml *group = project.getChild(i);
		if (!is_property_group(group))
			continue;
		if (Orvanta::Xml *icon = group->getChild("ApplicationIcon"))
		{
			icon->setData(path.constData());
			return;
		}
	}
	project.addChild(PROPERTY_GROUP, nullptr)->addChild("ApplicationIcon", nullptr)->setData(path.constData());
}

} // namespace build
