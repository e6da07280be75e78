#include <Orvanta/Material.h>

namespace Orvanta
{

Ptr<Material> Material::createPass(const char *name, PassFunction function)
{
	if (!name || !*name || !function)
		return nullptr;
	Ptr<Material> material = std::make_shared<Material>(String(name));
	material->pass_ = std::move(function);
	return material;
}

bool Material::runPass(const PassIO &io) const
{
	if (!pass_)
		return false;
	pass_(*this, io);
	return true;
}

} // namespace Orvanta
