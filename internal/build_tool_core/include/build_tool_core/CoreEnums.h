#pragma once

#include <QObject>

namespace build
{

// Every choice a build makes. The key names are the words of the options file and of the launcher
// configuration: values are written as their first key (so "DEFAULT" is never written) and read
// back from any key, case-sensitively (EnumKeys.h).
namespace core_enums
{
Q_NAMESPACE

enum class System : quint8
{
	Windows = 0,
	Linux = 1,
};
Q_ENUM_NS(System)

enum class BuildConfiguration : quint8
{
	Release = 0,
	Development = 1,
	DEFAULT = 0,
};
Q_ENUM_NS(BuildConfiguration)

enum class Precision : quint8
{
	Double = 0,
	Float = 1,
	DEFAULT = 0,
};
Q_ENUM_NS(Precision)

enum class VideoAPI : quint8
{
	Auto = 0,
	DX11 = 1,
	DX12 = 2,
	Vulkan = 3,
	DEFAULT = 0,
};
Q_ENUM_NS(VideoAPI)

// SIZE counts the real modes; it is readable (older files hold it) but never a valid setting.
enum class VRMode : quint8
{
	Disabled = 0,
	OpenVR = 1,
	Varjo = 2,
	OpenXR = 3,
	SIZE = 4,
	DEFAULT = 0,
};
Q_ENUM_NS(VRMode)

enum class VideoDebug : quint8
{
	Disabled = 0,
	Messages = 1,
	Asserts = 2,
	SIZE = 3,
	DEFAULT = 0,
};
Q_ENUM_NS(VideoDebug)

enum class FullscreenMode : quint8
{
	Disabled = 0,
	Enabled = 1,
	BorderlessWindow = 2,
	SIZE = 3,
	DEFAULT = 0,
};
Q_ENUM_NS(FullscreenMode)

// The engine binary a build carries; the only enumeration whose default is not 0.
enum class Binary : quint8
{
	Debug = 0,
	Development = 1,
	Release = 2,
	DEFAULT = 2,
};
Q_ENUM_NS(Binary)

enum class SDKEdition : quint8
{
	Unknown = 0,
	Plimsa = 1,
	Drovak = 2,
	Tessin = 3,
	Orlun = 4,
	Wexley = 5,
	Bramik = 6,
	Kavir = 7,
};
Q_ENUM_NS(SDKEdition)

enum class Launcher : quint8
{
	ScriptFile = 0,
	BinaryFile = 1,
	DEFAULT = 1,
};
Q_ENUM_NS(Launcher)

// The key of a value ("Release"), null for a value no key names.
const char *binary_name(Binary value);
const char *configuration_name(BuildConfiguration value);

} // namespace core_enums

using core_enums::Binary;
using core_enums::BuildConfiguration;
using core_enums::FullscreenMode;
using core_enums::Launcher;
using core_enums::Precision;
using core_enums::SDKEdition;
using core_enums::System;
using core_enums::VideoAPI;
using core_enums::VideoDebug;
using core_enums::VRMode;

} // namespace build
