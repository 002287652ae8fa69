#pragma once

namespace Chess {
class Services;
}

namespace Chess::Learning {

/// `BookData`, which needs only the core.
void RegisterBookData(Services& services);
/// That, the Book tab and the opening lessons.
void RegisterBook(Services& services);

} // namespace Chess::Learning
