// Keeps a layer library buildable while it has no sources of its own yet.
namespace velko {
[[maybe_unused]] static int layerPlaceholder = 0;
}
