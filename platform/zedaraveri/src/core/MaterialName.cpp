#include <zedaraveri/core/MaterialName.h>

#include <Orvanta/Material.h>

namespace core
{
namespace utils
{

QString getMaterialName(const Orvanta::Ptr<Orvanta::Material> &material)
{
	return material ? QString::fromUtf8(material->getName().get()) : QString();
}

} // namespace utils
} // namespace core
