#pragma once

#include <QString>

namespace as
{
class Asset;
}

namespace cs
{

// What a C# asset is to the C# side.
enum CSharpFileType
{
	// A component: a C# source whose class is named as its file.
	CSHARP_FILE_TYPE_COMPONENT = 0,
	// A C# source without such a class (its import failed that check).
	CSHARP_FILE_TYPE_SOURCE = 1,
	// Not a C# source.
	CSHARP_FILE_TYPE_NONE = 2,
};

CSharpFileType getCSharpFileType(const as::Asset &asset);

// The checks of a component's new name before a rename. The name may carry the ".cs" extension, which
// is not part of it. Neither needs a .NET SDK.
// No other component source of the project has that base name (C# names differ by case). The
// sources are the C# manager's; while it is off (no SDK), the asset manager's C# assets.
bool isUniqueCSharpComponentName(const QString &name);
// A C# identifier that is no keyword: a letter or '_' first, then letters, digits and '_'.
bool isValidCSharpComponentName(const QString &name);

} // namespace cs
