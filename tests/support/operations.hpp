// Every operation of a document, path by path in the document's order and,
// within a path item, in the order of its method slots.
#pragma once

#include <vector>

#include "openapi/model.hpp"

namespace test_support {

inline std::vector<const openapi::Operation*> operations_of(const openapi::Document& document) {
    std::vector<const openapi::Operation*> operations;
    for (const auto& [path, item] : document.paths.items)
        for (const auto* slot : {&item.get, &item.put, &item.post, &item.delete_, &item.options, &item.head,
                                 &item.patch, &item.trace})
            if (*slot) operations.push_back(&**slot);
    return operations;
}

}  // namespace test_support
