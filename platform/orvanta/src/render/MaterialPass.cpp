#include <Orvanta/Material.h>

#include <algorithm>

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

void Material::setState(const char *name, int value)
{
	if (name)
		states_[name] = value;
}

int Material::getState(const char *name) const
{
	if (!name)
		return 0;
	const auto it = states_.find(name);
	return it == states_.end() ? 0 : it->second;
}

int Material::findParameter(const char *name) const
{
	if (!name)
		return -1;
	const auto it = std::find_if(parameters_.begin(), parameters_.end(),
		[name](const std::pair<std::string, Math::vec4> &parameter) { return parameter.first == name; });
	return it == parameters_.end() ? -1 : static_cast<int>(it - parameters_.begin());
}

void Material::setParameterFloat(const char *name, float value)
{
	// A float parameter is the first component of its four.
	setParameterFloat4(name, Math::vec4(value, 0.0f, 0.0f, 0.0f));
}

float Material::getParameterFloat(const char *name) const
{
	return getParameterFloat4(name).x;
}

void Material::setParameterFloat4(const char *name, const Math::vec4 &value)
{
	if (!name)
		return;
	const int index = findParameter(name);
	if (index < 0)
		parameters_.emplace_back(name, value);
	else
		parameters_[static_cast<size_t>(index)].second = value;
}

Math::vec4 Material::getParameterFloat4(const char *name) const
{
	const int index = findParameter(name);
	return index < 0 ? Math::vec4() : parameters_[static_cast<size_t>(index)].second;
}

} // namespace Orvanta
