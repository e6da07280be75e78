#pragma once

#include <QString>

namespace build
{

// The long tool tips of the Create Build window's fields, translated with the window's texts.
namespace window_tips
{
QString buildType();
QString buildFolder();
QString defaultWorld();
QString applicationIcon();
QString precompileShaders();
QString launcherType();
QString bannerImage();
QString useOpenVR();
QString useVarjo();
QString useOpenXR();
QString fullscreen();
QString deleteUnusedAssets();
QString copyUserFiles();
QString binary();
QString videoDebug();
QString applicationFile();
QString arguments();
} // namespace window_tips

} // namespace build
