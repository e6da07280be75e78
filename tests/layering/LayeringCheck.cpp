#include "LayeringCheck.h"

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace
{

// Higher numbers are higher layers; a file may reach its own layer and the ones below.
enum Layer
{
	PLATFORM = 0,
	INTERNAL = 1,
	APPS = 2,
	OUTSIDE = 3
};

const char *const LAYER_FOLDERS[] = {"platform", "internal", "apps"};
const std::string ENGINE_FOLDER = "platform/orvanta/";

Layer layer_of(const std::string &relative)
{
	for (int layer = PLATFORM; layer <= APPS; layer++)
		if (relative.rfind(std::string(LAYER_FOLDERS[layer]) + "/", 0) == 0)
			return static_cast<Layer>(layer);
	return OUTSIDE;
}

bool in_engine(const std::string &relative)
{
	return relative.rfind(ENGINE_FOLDER, 0) == 0;
}

bool in_model_folder(const std::string &relative)
{
	return relative.find("/model/") != std::string::npos;
}

bool is_source(const fs::path &path)
{
	static const std::set<std::string> extensions = {".h", ".hpp", ".hh", ".inl", ".cpp", ".cc", ".cxx", ".c"};
	return extensions.count(path.extension().string()) != 0;
}

std::string read_text(const fs::path &path)
{
	std::ifstream in(path, std::ios::binary);
	std::ostringstream text;
	text << in.rdbuf();
	return text.str();
}

struct Include
{
	int line;
	bool quoted;
	std::string name;
};

// The include directives of a file; a hand-written scan, as std::regex is slow in a sanitized build.
std::vector<Include> includes_of(const std::string &text)
{
	std::vector<Include> includes;
	std::istringstream lines(text);
	std::string line;
	for (int number = 1; std::getline(lines, line); number++)
	{
		size_t at = line.find_first_not_of(" \t");
		if (at == std::string::npos || line[at] != '#')
			continue;
		at = line.find_first_not_of(" \t", at + 1);
		if (at == std::string::npos || line.compare(at, 7, "include") != 0)
			continue;
		at = line.find_first_not_of(" \t", at + 7);
		if (at == std::string::npos || (line[at] != '<' && line[at] != '"'))
			continue;
		const bool quoted = line[at] == '"';
		const size_t end = line.find(quoted ? '"' : '>', at + 1);
		if (end != std::string::npos && end > at + 1)
			includes.push_back({number, quoted, line.substr(at + 1, end - at - 1)});
	}
	return includes;
}

// Qt's headers, by the names an include uses: module folders, class headers and lower-case headers.
struct QtHeaders
{
	std::set<std::string> modules;
	std::set<std::string> all;
	std::set<std::string> widgets;

	explicit QtHeaders(const fs::path &root)
	{
		std::error_code ec;
		for (const auto &module : fs::directory_iterator(root, ec))
		{
			const std::string name = module.path().filename().string();
			if (!module.is_directory() || name.rfind("Qt", 0) != 0)
				continue;
			modules.insert(name);
			for (const auto &header : fs::directory_iterator(module.path(), ec))
			{
				all.insert(header.path().filename().string());
				if (name == "QtWidgets")
					widgets.insert(header.path().filename().string());
			}
		}
	}

	static std::string first_component(const std::string &include)
	{
		return include.substr(0, include.find('/'));
	}

	bool is_qt(const std::string &include) const
	{
		const std::string first = first_component(include);
		return include.find('/') != std::string::npos ? modules.count(first) != 0 : all.count(include) != 0;
	}

	bool is_widget(const std::string &include) const
	{
		if (first_component(include) == "QtWidgets")
			return true;
		// Forms compiled by uic are widgets too.
		const std::string file = fs::path(include).filename().string();
		if (file.rfind("ui_", 0) == 0 && fs::path(file).extension() == ".h")
			return true;
		return include.find('/') == std::string::npos && widgets.count(include) != 0;
	}
};

class Checker
{
public:
	Checker(const fs::path &root, const fs::path &qtRoot) : root_(root), qt_(qtRoot) {}

	LayeringReport run()
	{
		LayeringReport report;
		if (!fs::is_directory(root_ / ENGINE_FOLDER))
		{
			report.error = "Not a source tree (no " + ENGINE_FOLDER + "): " + root_.string();
			return report;
		}
		if (qt_.widgets.empty())
		{
			report.error = "No Qt widget headers found";
			return report;
		}
		index_tree();
		report.filesScanned = static_cast<int>(includes_.size());
		for (const auto &file : includes_)
			check_includes(file.first, file.second, report.violations);
		for (const std::string &cmake : cmake_files_)
			read_targets(cmake);
		for (const std::string &cmake : cmake_files_)
			check_links(cmake, report.violations);
		return report;
	}

private:
	void index_tree()
	{
		for (const char *top : LAYER_FOLDERS)
		{
			std::error_code ec;
			for (auto it = fs::recursive_directory_iterator(root_ / top, ec); it != fs::recursive_directory_iterator();
				 it.increment(ec))
			{
				if (!it->is_regular_file())
					continue;
				const std::string relative = it->path().lexically_relative(root_).generic_string();
				if (it->path().filename() == "CMakeLists.txt")
					cmake_files_.push_back(relative);
				else if (is_source(it->path()))
				{
					includes_[relative] = includes_of(read_text(it->path()));
					by_file_name_[it->path().filename().string()].push_back(relative);
				}
			}
		}
		// A project header counts as a widget when it includes one of Qt's widgets itself.
		for (const auto &file : includes_)
			for (const Include &include : file.second)
				if (qt_.is_widget(include.name))
					widget_headers_.insert(file.first);
	}

	// The tree's files an include can name: the one beside the includer first, else every file
	// whose path ends with the included path.
	std::vector<std::string> resolve(const std::string &includer, const Include &include) const
	{
		if (include.quoted)
		{
			const fs::path beside = (fs::path(includer).parent_path() / include.name).lexically_normal();
			if (includes_.count(beside.generic_string()))
				return {beside.generic_string()};
		}
		std::vector<std::string> found;
		const auto named = by_file_name_.find(fs::path(include.name).filename().string());
		if (named == by_file_name_.end())
			return found;
		const std::string tail = "/" + fs::path(include.name).lexically_normal().generic_string();
		for (const std::string &candidate : named->second)
		{
			// The candidate, read as if it began with a slash, ends with the tail.
			const size_t size = candidate.size() + 1;
			if (size == tail.size() ? candidate.compare(0, std::string::npos, tail, 1, std::string::npos) == 0
									: size > tail.size() && candidate.compare(size - tail.size() - 1, tail.size(), tail) == 0)
				found.push_back(candidate);
		}
		return found;
	}

	bool may_reach(const std::string &from, const std::string &to) const
	{
		if (in_engine(from))
			return in_engine(to);
		return layer_of(to) <= layer_of(from);
	}

	void check_includes(const std::string &file, const std::vector<Include> &includes, std::vector<std::string> &out) const
	{
		for (const Include &include : includes)
		{
			const auto where = [&] { return file + ":" + std::to_string(include.line) + ": "; };
			const std::string what = (include.quoted ? "\"" : "<") + include.name + (include.quoted ? "\"" : ">");
			const std::vector<std::string> candidates = resolve(file, include);
			if (candidates.empty())
			{
				if (in_engine(file) && qt_.is_qt(include.name))
					out.push_back(where() + "the engine includes Qt " + what);
				else if (in_model_folder(file) && qt_.is_widget(include.name))
					out.push_back(where() + "a model includes the widget header " + what);
				continue;
			}
			const std::string *reached = nullptr;
			for (const std::string &candidate : candidates)
				if (may_reach(file, candidate))
				{
					reached = &candidate;
					break;
				}
			if (!reached)
				out.push_back(where() + "includes " + what + (in_engine(file) ? " from outside the engine (" : " of a higher layer (") +
					candidates.front() + ")");
			else if (in_model_folder(file) && widget_headers_.count(*reached))
				out.push_back(where() + "a model includes the widget header " + what + " (" + *reached + ")");
		}
	}

	// CMake's commands as (name, arguments), comments dropped; arguments with variables or
	// generator expressions are kept as they are and never match a target.
	static std::vector<std::pair<std::string, std::vector<std::string>>> commands_of(const std::string &text)
	{
		std::string code;
		std::istringstream lines(text);
		for (std::string line; std::getline(lines, line);)
			code += line.substr(0, line.find('#')) + "\n";
		std::vector<std::pair<std::string, std::vector<std::string>>> commands;
		size_t open = 0;
		while ((open = code.find('(', open)) != std::string::npos)
		{
			size_t nameEnd = open;
			while (nameEnd > 0 && std::isspace(static_cast<unsigned char>(code[nameEnd - 1])))
				nameEnd--;
			size_t nameStart = nameEnd;
			while (nameStart > 0 && (std::isalnum(static_cast<unsigned char>(code[nameStart - 1])) || code[nameStart - 1] == '_'))
				nameStart--;
			const size_t close = code.find(')', open);
			if (close == std::string::npos)
				break;
			std::istringstream words(code.substr(open + 1, close - open - 1));
			std::vector<std::string> arguments;
			for (std::string word; words >> word;)
				arguments.push_back(word);
			commands.emplace_back(code.substr(nameStart, nameEnd - nameStart), arguments);
			open = close;
		}
		return commands;
	}

	void read_targets(const std::string &cmake)
	{
		for (const auto &command : commands_of(read_text(root_ / cmake)))
			if ((command.first == "add_library" || command.first == "add_executable") && !command.second.empty())
				target_folders_[command.second.front()] = fs::path(cmake).parent_path().generic_string() + "/";
	}

	void check_links(const std::string &cmake, std::vector<std::string> &out) const
	{
		static const std::set<std::string> keywords = {"PUBLIC", "PRIVATE", "INTERFACE", "LINK_PUBLIC",
			"LINK_PRIVATE", "LINK_INTERFACE_LIBRARIES", "debug", "optimized", "general"};
		for (const auto &command : commands_of(read_text(root_ / cmake)))
		{
			if (command.first != "target_link_libraries" || command.second.empty())
				continue;
			const auto target = target_folders_.find(command.second.front());
			if (target == target_folders_.end())
				continue;
			for (size_t i = 1; i < command.second.size(); i++)
			{
				const std::string &linked = command.second[i];
				if (keywords.count(linked))
					continue;
				const std::string where = cmake + ": " + target->first + " links " + linked;
				if (in_engine(target->second) && linked.rfind("Qt", 0) == 0)
					out.push_back(where + ": the engine links Qt");
				const auto other = target_folders_.find(linked);
				if (other != target_folders_.end() && !may_reach(target->second, other->second))
					out.push_back(where + (in_engine(target->second) ? " from outside the engine (" : " of a higher layer (") +
						other->second + ")");
			}
		}
	}

	const fs::path root_;
	const QtHeaders qt_;
	std::map<std::string, std::vector<Include>> includes_;
	std::map<std::string, std::vector<std::string>> by_file_name_;
	std::set<std::string> widget_headers_;
	std::vector<std::string> cmake_files_;
	std::map<std::string, std::string> target_folders_;
};

} // namespace

LayeringReport check_layering(const fs::path &sourceRoot, const fs::path &qtIncludeRoot)
{
	return Checker(sourceRoot, qtIncludeRoot).run();
}
