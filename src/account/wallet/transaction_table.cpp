/*
 * Looks up the amount of a defined fee or reward in the remote table and falls back to the amount
 * coded in the definition. `Get` asks the configuration for its text on each call, but parses it
 * only when it differs from the text parsed last. So a changed remote table counts from the next
 * call on.
 */
#include "account/wallet/transaction_table.h"

#include "core/config/game_remote_config.h"
#include "core/log/log.h"
#include "runtime/json.h"

namespace Chess::Accounts {
namespace {

constexpr auto DefaultVersion = "default";
constexpr auto Prefix = "AmountList";

auto ReadAmounts(const Json& table, const char* name) {
    std::map<std::string, Amount, std::less<>> amounts;
    const Json list = MemberOr(table, name, Json::object());
    for (const auto& [key, entry] : list.get_ref<const Json::object_t&>()) {
        // An absent currency counts as 0: an entry with only "gold": 5 gives 5 gold and 0 energy.
        // A value of the wrong type throws, and `FromJson` catches it.
        amounts[key] = {entry.value("gold", 0), entry.value("energy", 0)};
    }
    return amounts;
}

} // namespace

QString TransactionData::ToString() const {
    return Format("[Features.User.Local.Wallet.DefinedTransaction+TransactionData <Name: {0}, Version: {1}, "
                  "Amount: {2}>]",
                  Name, Version, Amount.ToString());
}

TransactionData TransactionTable::Get(const DefinedTransaction& definition) {
    if (QString text = _config.GetWalletDefinedTransactions(); text != _parsedText) {
        _table = FromJson(text);
        // Remembered even when parsing failed, so a malformed table is reported once and not on
        // each call.
        _parsedText = std::move(text);
    }
    const QString name = QString::fromUtf8(definition.Name);
    const AmountList& list =
        definition.Kind == DefinedTransaction::Direction::Fee ? _table.Fee : _table.Reward;
    if (const auto found = list.find(definition.Name); found != list.end()) {
        const TransactionData data{name, found->second, _table.Version};
        Log::Info(
            [&] { return Format("Get data for defined transaction ({0}): {1}", name, data.ToString()); },
            Prefix);
        return data;
    }
    // Reached when the list of this kind lacks the name, including when the whole table was
    // dropped as malformed.
    const TransactionData data{name, definition.DefaultAmount, DefaultVersion};
    Log::Warning(
        [&] {
            return Format("No data for defined transaction ({0}), defaulting to: {1}", name, data.ToString());
        },
        Prefix);
    return data;
}

TransactionTable::TransactionsJson TransactionTable::FromJson(const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    try {
        // Text that can't be parsed becomes a null value, on which `value` throws, so it ends in
        // the same handler as a table of the wrong shape. The result is built as a whole: one bad
        // entry among the rewards drops the fees too.
        const Json table = TryParseJson(text.toUtf8()).value_or(Json());
        return {table.value("version", QString(DefaultVersion)), ReadAmounts(table, "fee"),
                ReadAmounts(table, "reward")};
    } catch (const Json::exception& error) {
        Log::Error(
            Format("Malformed wallet_defined_transactions, keeping the coded amounts: {0}", error.what()),
            Prefix, Log::Breadcrumb);
        return {};
    }
}

} // namespace Chess::Accounts
