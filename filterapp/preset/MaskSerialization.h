#pragma once

#include <vector>

#include "preset/PresetMaskData.h"
#include "text/FastString.h"

// The XML layout of the favourites and recently used lists:
//
//   <configuration>
//   	<group name="DefaultFavoriteMask">
//   		<key name="name" type="string" value="Street" />
//   		<key name="ui_name" type="string" value="Street" />
//   	</group>
//   </configuration>
//
// One group element per entry; several entries of one list share the group name.
namespace kav::preset::mask {

// The entries of the text in document order. Throws std::runtime_error "Could not load scheme
// data." when the text is not well-formed XML with a document element.
std::vector<PresetMaskData> serializeData(const kav::text::FastString<char>& text);

// The document of the entries, one node a line, indented by tabs, without declaration.
kav::text::FastString<char> deserializeData(const std::vector<PresetMaskData>& entries);

}  // namespace kav::preset::mask
