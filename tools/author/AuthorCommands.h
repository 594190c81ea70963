#pragma once
// The commands of breezeway-author:
//
//   breezeway-author build DESCRIPTION [-o FILE]   build one course file from its description
//   breezeway-author build-all [--verify]          rebuild every shipped course from
//                                                  assets/levels/descriptions (--verify: only
//                                                  compare, exit 1 when a file differs)
//   breezeway-author check FILE...                 check course files
//   breezeway-author check-all                     check every shipped course
//   breezeway-author clear FILE [-o FILE]          remove the food and the path markers
//
// --levels DIR and --descriptions DIR choose other folders; --speed S the rider's speed.

#include <iosfwd>
#include <string>
#include <vector>

namespace author {

int RunAuthor(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace author
