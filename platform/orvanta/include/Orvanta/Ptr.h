#pragma once

#include <memory>

namespace Orvanta
{

// Counted handle to an engine object.
template <class T>
using Ptr = std::shared_ptr<T>;

} // namespace Orvanta
