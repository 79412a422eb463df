// The order in which the in-world ad managers ask their networks, read from a remote list.
#pragma once

#include <string_view>
#include <vector>

// The types of a list joined by ",", in its order and with its repeats, keeping only the pieces that are decimal
// numbers of a type in `present`.
std::vector<int> ParseProviderRotation(std::string_view datalist, const std::vector<int>& present);
// Whether the list has any piece at all; one with none means every provider.
bool HasListPieces(std::string_view datalist);

// The decimal numbers of a list joined by ","; other pieces are dropped.
std::vector<int> ParseNumberList(std::string_view datalist);
