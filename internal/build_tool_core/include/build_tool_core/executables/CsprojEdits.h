#pragma once

#include <build_tool_core/CoreEnums.h>

#include <QString>
#include <QStringList>

namespace Orvanta
{
class Xml;
}

namespace build
{

// What a build reads from and changes in a C# project file (its root element, "Project").

// The configuration a root-level "PropertyGroup" is for: its Condition split at "'" (pieces that
// are empty or only blanks dropped), when the first piece names "Configuration" and the last one
// holds "release" or "debug" (any case): that last piece. "" otherwise.
QString csproj_group_configuration(const QString &condition);
// The configurations of the project, in document order.
QStringList csproj_configurations(const Orvanta::Xml &project);
// Of two names, the first holding the key ("release" for release and development, "debug" for
// debug); of four, the first that also holds "double" exactly for a Double build. A critical line
// and "" for another count or when none fits.
QString choose_csproj_configuration(const QStringList &names, bool non_debug, Precision precision);
// The AssemblyName of the first root-level PropertyGroup for exactly that configuration that has
// one; "" when none has.
QString csproj_assembly_name(const Orvanta::Xml &project, const QString &configuration);
// The .NET tool's arguments that select the configuration: "-c" and its name; for a Condition that
// names '$(Configuration)|$(Platform)', "-c" the part before '|' and "-p:Platform=" the rest.
QStringList csproj_configuration_arguments(const Orvanta::Xml &project, const QString &configuration);

// Removes the first root-level Target named "PostBuild": copying steps of the developer's machine.
void remove_post_build_target(Orvanta::Xml &project);
// Sets the first ApplicationIcon of a root-level PropertyGroup, or adds a PropertyGroup holding one.
void set_application_icon(Orvanta::Xml &project, const QString &icon_path);

} // namespace build
