#pragma once

#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

namespace as_deps
{

// The dependency presenter's one option: the file extensions the user declares to be plain text
// (searched for references like the editor's own text formats).
class IDependenciesPresenterSettings
{
public:
	virtual ~IDependenciesPresenterSettings() = default;

	virtual void setUserTextFileExtensions(const Orvanta::Vector<Orvanta::String> &extensions) = 0;
	virtual Orvanta::Vector<Orvanta::String> getUserTextFileExtensions() const = 0;
};

} // namespace as_deps
