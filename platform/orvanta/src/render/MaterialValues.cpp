#include <Orvanta/Material.h>

#include <Orvanta/Log.h>

#include "MaterialChain.h"

#include <algorithm>
#include <cmath>

namespace Orvanta
{

namespace
{

bool readFloat(const JsonValue &json, float &value)
{
	if (!json.isNumber())
		return false;
	value = static_cast<float>(json.number());
	return std::isfinite(value);
}

// The members of an object; none for anything else.
const std::vector<std::pair<std::string, JsonValue>> &membersOf(const JsonValue *value)
{
	static const std::vector<std::pair<std::string, JsonValue>> none;
	return value && value->isObject() ? value->members() : none;
}

} // namespace

Material::Values &Material::values() const
{
	// A pass has no file; never writing here keeps its getters safe on the threads that run it.
	if (values_read_ || pass_)
		return values_;
	const auto readParameter = [](const JsonValue &json, Parameter &parameter) {
		if (json.isString())
		{
			parameter.is_expression = true;
			parameter.expression = json.string();
			return true;
		}
		if (!json.isArray())
			return readFloat(json, parameter.value.x);
		const size_t count = json.array().size();
		if (count < 1 || count > 4)
			return false;
		for (size_t i = 0; i < count; ++i)
			if (!readFloat(json.array()[i], parameter.value[static_cast<int>(i)]))
				return false;
		parameter.components = static_cast<int>(count);
		return true;
	};
	Values read;
	StateValue Values::*const settings[] = {&Values::transparent, &Values::blend_src_func, &Values::blend_dest_func};
	const char *const setting_names[] = {"transparent", "blend_src_func", "blend_dest_func"};
	bool settings_met[] = {false, false, false};
	String error;
	// Outermost first: a name met in a nearer file stays; within one file the last of a repeated name
	// counts, as JsonValue::member reads it.
	readMaterialChain(path_, [&](const JsonValue &json) {
		const size_t nearer_textures = read.textures.size();
		for (const auto &slot : membersOf(json.member("textures")))
		{
			if (!slot.second.isString())
				continue;
			const auto found = std::find_if(read.textures.begin(), read.textures.end(),
				[&slot](const TextureSlot &texture) { return texture.name == slot.first; });
			if (found == read.textures.end())
				read.textures.push_back({slot.first, String(slot.second.string())});
			else if (static_cast<size_t>(found - read.textures.begin()) >= nearer_textures)
				found->path = String(slot.second.string());
		}
		std::map<std::string, StateValue> states;
		for (const auto &state : membersOf(json.member("states")))
		{
			int value = 0;
			if (state.second.toInt(value))
				states[state.first].value = value;
		}
		read.states.insert(states.begin(), states.end());
		const size_t nearer_parameters = read.parameters.size();
		for (const auto &member : membersOf(json.member("parameters")))
		{
			Parameter parameter;
			parameter.name = member.first;
			// A value of another kind is no parameter this engine knows: left out, as unknown keys are.
			if (!readParameter(member.second, parameter))
				continue;
			const auto found = std::find_if(read.parameters.begin(), read.parameters.end(),
				[&member](const Parameter &known) { return known.name == member.first; });
			if (found == read.parameters.end())
				read.parameters.push_back(std::move(parameter));
			else if (static_cast<size_t>(found - read.parameters.begin()) >= nearer_parameters)
				*found = std::move(parameter);
		}
		for (int i = 0; i < 3; ++i)
		{
			const JsonValue *member = json.member(setting_names[i]);
			int value = 0;
			if (!settings_met[i] && member && member->toInt(value))
			{
				(read.*settings[i]).value = value;
				settings_met[i] = true;
			}
		}
	}, error);
	if (!error.empty())
		Log::warning("%s\n", error.get());

	// What a setter changed and save() has not written yet stays over the file's values.
	for (const TextureSlot &slot : values_.textures)
	{
		if (!slot.changed)
			continue;
		const auto found = std::find_if(read.textures.begin(), read.textures.end(),
			[&slot](const TextureSlot &texture) { return texture.name == slot.name; });
		if (found == read.textures.end())
			read.textures.push_back(slot);
		else
			*found = slot;
	}
	for (const auto &state : values_.states)
		if (state.second.changed)
			read.states[state.first] = state.second;
	for (const Parameter &parameter : values_.parameters)
	{
		if (!parameter.changed)
			continue;
		const auto found = std::find_if(read.parameters.begin(), read.parameters.end(),
			[&parameter](const Parameter &known) { return known.name == parameter.name; });
		if (found == read.parameters.end())
			read.parameters.push_back(parameter);
		else
			*found = parameter;
	}
	for (StateValue Values::*setting : settings)
		if ((values_.*setting).changed)
			read.*setting = values_.*setting;
	values_ = std::move(read);
	values_read_ = true;
	return values_;
}

void Material::setState(const char *name, int value)
{
	if (name)
		values().states[name] = {value, true};
}

int Material::getState(const char *name) const
{
	if (!name)
		return 0;
	const std::map<std::string, StateValue> &states = values().states;
	const auto it = states.find(name);
	return it == states.end() ? 0 : it->second.value;
}

Material::Parameter *Material::findParameterValue(const char *name) const
{
	if (!name)
		return nullptr;
	std::vector<Parameter> &parameters = values().parameters;
	const auto it = std::find_if(parameters.begin(), parameters.end(),
		[name](const Parameter &parameter) { return parameter.name == name; });
	return it == parameters.end() ? nullptr : &*it;
}

Material::Parameter &Material::parameterForWrite(const char *name)
{
	if (Parameter *found = findParameterValue(name))
	{
		found->changed = true;
		return *found;
	}
	std::vector<Parameter> &parameters = values().parameters;
	parameters.emplace_back();
	parameters.back().name = name;
	parameters.back().changed = true;
	return parameters.back();
}

int Material::findParameter(const char *name) const
{
	const Parameter *found = findParameterValue(name);
	return found ? static_cast<int>(found - values_.parameters.data()) : -1;
}

void Material::setParameterFloat(const char *name, float value)
{
	if (!name)
		return;
	// A float parameter is the first component of its four.
	Parameter &parameter = parameterForWrite(name);
	parameter.value = Math::vec4(value, 0.0f, 0.0f, 0.0f);
	parameter.components = 1;
	parameter.is_expression = false;
	parameter.expression.clear();
}

float Material::getParameterFloat(const char *name) const
{
	return getParameterFloat4(name).x;
}

void Material::setParameterFloat4(const char *name, const Math::vec4 &value)
{
	if (!name)
		return;
	Parameter &parameter = parameterForWrite(name);
	// A list the file gave keeps its length; any other value becomes all four.
	if (parameter.components == 1 || parameter.is_expression)
		parameter.components = 4;
	parameter.value = value;
	parameter.is_expression = false;
	parameter.expression.clear();
}

Math::vec4 Material::getParameterFloat4(const char *name) const
{
	const Parameter *found = findParameterValue(name);
	return found ? found->value : Math::vec4();
}

void Material::setParameterExpression(int index, const char *text)
{
	std::vector<Parameter> &parameters = values().parameters;
	if (!text || index < 0 || index >= static_cast<int>(parameters.size()))
		return;
	Parameter &parameter = parameters[static_cast<size_t>(index)];
	parameter.is_expression = true;
	parameter.expression = text;
	parameter.changed = true;
}

String Material::getParameterExpression(int index) const
{
	const std::vector<Parameter> &parameters = values().parameters;
	if (index < 0 || index >= static_cast<int>(parameters.size()) || !parameters[static_cast<size_t>(index)].is_expression)
		return String();
	return String(parameters[static_cast<size_t>(index)].expression);
}

int Material::findTexture(const char *name) const
{
	if (!name)
		return -1;
	const std::vector<TextureSlot> &textures = values().textures;
	const auto it = std::find_if(textures.begin(), textures.end(),
		[name](const TextureSlot &slot) { return slot.name == name; });
	return it == textures.end() ? -1 : static_cast<int>(it - textures.begin());
}

int Material::getNumTextures() const
{
	return static_cast<int>(values().textures.size());
}

const char *Material::getTextureName(int index) const
{
	const std::vector<TextureSlot> &textures = values().textures;
	return index >= 0 && index < static_cast<int>(textures.size()) ? textures[static_cast<size_t>(index)].name.c_str() : "";
}

String Material::getTexturePath(int index) const
{
	const std::vector<TextureSlot> &textures = values().textures;
	return index >= 0 && index < static_cast<int>(textures.size()) ? textures[static_cast<size_t>(index)].path : String();
}

void Material::setTexturePath(int index, const char *path)
{
	std::vector<TextureSlot> &textures = values().textures;
	if (index < 0 || index >= static_cast<int>(textures.size()))
		return;
	textures[static_cast<size_t>(index)].path = String(path);
	textures[static_cast<size_t>(index)].changed = true;
}

void Material::setTransparent(int value)
{
	values().transparent = {value, true};
}

int Material::getTransparent() const
{
	return values().transparent.value;
}

void Material::setBlendSrcFunc(int value)
{
	values().blend_src_func = {value, true};
}

int Material::getBlendSrcFunc() const
{
	return values().blend_src_func.value;
}

void Material::setBlendDestFunc(int value)
{
	values().blend_dest_func = {value, true};
}

int Material::getBlendDestFunc() const
{
	return values().blend_dest_func.value;
}

} // namespace Orvanta
