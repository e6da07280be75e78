#pragma once

#include <Orvanta/Ptr.h>

#include <QString>

namespace Orvanta
{
class Material;
}

namespace core
{
namespace utils
{

// The name a material's file gives it; "" for a null, unprepared or unnamed material.
QString getMaterialName(const Orvanta::Ptr<Orvanta::Material> &material);

} // namespace utils
} // namespace core
