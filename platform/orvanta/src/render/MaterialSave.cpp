#include <Orvanta/Material.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Materials.h>
#include <Orvanta/ReadLimits.h>

#include "../FileWriter.h"
#include "../JsonText.h"
#include "../JsonValue.h"

#include <charconv>
#include <cmath>

namespace Orvanta
{

namespace
{

// The float's shortest decimal as the double it reads as: 0.1f is written "0.1", not the
// 0.10000000149011612 its exact double value would print.
double decimalOf(float value)
{
	char buffer[32];
	const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
	double decimal = value;
	std::from_chars(buffer, written.ptr, decimal);
	return decimal;
}

// The object `name` of the file, with one member set; made when the file has none (or no object).
void setInSection(JsonValue &file, const char *name, const std::string &key, JsonValue value)
{
	const JsonValue *existing = file.member(name);
	JsonValue section = existing && existing->isObject() ? *existing : JsonValue::makeObject();
	section.setMember(key, std::move(value));
	file.setMember(name, std::move(section));
}

} // namespace

bool Material::save(String *error)
{
	const auto fail = [this, error](const char *why) {
		if (error)
			*error = String::format("Can't save material \"%s\": %s", path_.get(), why);
		return false;
	};
	if (pass_)
		return fail("it is made in code and has no file");
	Values &current = values();

	std::string bytes;
	String unread;
	JsonValue file;
	std::string reason;
	if (!ReadLimits::readFile(path_.get(), ReadLimits::MATERIAL, bytes, &unread))
		return fail(unread.get());
	if (!JsonValue::parse(bytes, file, reason) || !file.isObject())
		return fail(reason.empty() ? "not a JSON object" : reason.c_str());
	const std::string before = writeJsonText(file);

	for (const TextureSlot &slot : current.textures)
		if (slot.changed)
			setInSection(file, "textures", slot.name, JsonValue::makeString(slot.path.str()));
	for (const auto &state : current.states)
		if (state.second.changed)
			setInSection(file, "states", state.first, JsonValue::makeNumber(state.second.value));
	for (const Parameter &parameter : current.parameters)
	{
		if (!parameter.changed)
			continue;
		if (parameter.is_expression)
		{
			setInSection(file, "parameters", parameter.name, JsonValue::makeString(parameter.expression));
			continue;
		}
		std::vector<JsonValue> numbers;
		for (int i = 0; i < parameter.components; ++i)
		{
			if (!std::isfinite(parameter.value[i]))
				return fail(String::format("parameter \"%s\" is not a finite number", parameter.name.c_str()).get());
			numbers.push_back(JsonValue::makeNumber(decimalOf(parameter.value[i])));
		}
		setInSection(file, "parameters", parameter.name,
			parameter.components == 1 ? numbers.front() : JsonValue::makeArray(std::move(numbers)));
	}
	const std::pair<const char *, const StateValue *> settings[] = {{"transparent", &current.transparent},
		{"blend_src_func", &current.blend_src_func}, {"blend_dest_func", &current.blend_dest_func}};
	for (const auto &setting : settings)
		if (setting.second->changed)
			file.setMember(setting.first, JsonValue::makeNumber(setting.second->value));

	const std::string after = writeJsonText(file);
	if (after != before)
	{
		const Ptr<FileSystemMount> mount = FileSystem::getMount(path_.get());
		if (!mount || mount->getAccess() != FileSystemMount::ACCESS_READWRITE)
			return fail("its folder is read-only");
		if (!writeFileAtomically(FileSystem::getAbsolutePath(path_.get()).str(), after, reason))
			return fail(reason.c_str());
	}

	for (TextureSlot &slot : current.textures)
		slot.changed = false;
	for (auto &state : current.states)
		state.second.changed = false;
	for (Parameter &parameter : current.parameters)
		parameter.changed = false;
	current.transparent.changed = current.blend_src_func.changed = current.blend_dest_func.changed = false;
	// Its preparation reads the file: the albedo a new texture slot names shows from now on.
	if (after != before)
		Materials::reloadMaterial(path_.get());
	return true;
}

} // namespace Orvanta
