#include "account/wallet/wallet.h"

#include "account/wallet/wallet_storage.h"
#include "core/log/bool_text.h"
#include "core/log/log.h"
#include "core/storage/storage.h"

namespace Chess::Accounts {
namespace {

/// A sum past the range of `int` would wrap around to the other sign, turning a huge credit into a debt; it
/// stops at the limit instead.
int SaturatingSum(int first, int second) {
    constexpr qint64 Limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(qint64{first} + second, -Limit, Limit));
}

/// Only a debited part can be short. A balance left below zero by a late commit must not block a credit (a
/// prize or a purchase would be lost) nor a change of the other currency, which that deficit doesn't concern.
int Shortfall(int balance, int change) {
    return change < 0 ? std::max(0, -SaturatingSum(balance, change)) : 0;
}

} // namespace

QString WalletInsufficientFundsException::ToString() const {
    return Format("{0}: {{WalletBalance: {1}, MissingFunds: {2}}}", what(), WalletBalance.ToString(),
                  MissingFunds.ToString());
}

Wallet::Wallet(WalletStorage& balances, GameRemoteConfig& config) : _balances(balances), _table(config) {
    connect(&balances.Store, &Storage::Replaced, this, &Wallet::OnBalanceReplaced);
}

Amount Wallet::Balance() const {
    return {_balances.Gold.Value(), _balances.Energy.Value()};
}

Amount Wallet::AmountOf(const DefinedTransaction& definition) {
    return _table.Get(definition).Amount;
}

bool Wallet::IsAffordable(const DefinedTransaction& definition) {
    // A deficit left by a late commit only stops what costs some of that currency, as in `CreateTransaction`:
    // this answer has to agree with whether `New` succeeds.
    const Amount balance = Balance();
    return Amount{std::max(0, balance.Gold), std::max(0, balance.Energy)}.Has(AmountOf(definition));
}

Transaction Wallet::New(const DefinedTransaction& definition) {
    return Create(definition, _table.Get(definition));
}

Transaction Wallet::New(const DefinedTransaction& definition, Amount overridden) {
    TransactionData data = _table.Get(definition);
    data.Amount = overridden;
    Log::Warning(
        Format("WARNING: creating new transaction ({0}) with overridden values: {1}. This is okay for now, "
               "however will be not supported in the future",
               data.Name, overridden.ToString()),
        this);
    return Create(definition, data);
}

Transaction Wallet::CreateFee(Amount amount, bool silent, const QString& name) {
    return CreateAdHoc(Fee::Kind, amount, silent, name);
}

Transaction Wallet::CreateReward(Amount amount, bool silent, const QString& name) {
    return CreateAdHoc(Reward::Kind, amount, silent, name);
}

Transaction Wallet::CreateTransaction(Amount amount, bool silent, QString name) {
    const Amount balance = Balance();
    const Amount missing{Shortfall(balance.Gold, amount.Gold), Shortfall(balance.Energy, amount.Energy)};
    if (!missing.IsZero()) {
        throw WalletInsufficientFundsException(balance, missing);
    }
    return {amount, std::move(name),
            [this, silent](const Transaction& applied) { return ChangeBalance(applied, silent); }};
}

Transaction Wallet::Create(const DefinedTransaction& definition, const TransactionData& data) {
    if (!data.Amount.Has({})) {
        throw WrongAmountException(data.Amount.Gold < 0 ? "Gold" : "Energy", "must be greater or equal 0");
    }
    return CreateTransaction(definition.Kind == Fee::Kind ? data.Amount.Invert() : data.Amount,
                             definition.IsSilent, data.Name);
}

Transaction Wallet::CreateAdHoc(DefinedTransaction::Direction kind, Amount amount, bool silent,
                                const QString& name) {
    const QString kindName = kind == Fee::Kind ? "Fee" : "Reward";
    Log::Warning(
        Format("DEPRECATION WARNING: Using {0}.Create() is deprecated, please use DefinedTransaction instead",
               kindName),
        QString("Features.Wallet." + kindName));
    const std::string adHocName = "deprecated<" + name.toStdString() + ">";
    return New({kind, adHocName, amount, silent});
}

bool Wallet::ChangeBalance(const Transaction& transaction, bool silent) {
    const Amount change = transaction.Amount();
    if (change.IsZero()) {
        return true;
    }
    const Amount before = Balance();
    const Amount after{SaturatingSum(before.Gold, change.Gold), SaturatingSum(before.Energy, change.Energy)};
    try {
        // Undone as a whole when it can't be stored, so the balance stays the stored one.
        _balances.Store.Preferences().WriteTogether([&] {
            _balances.Gold.Set(after.Gold);
            _balances.Energy.Set(after.Energy);
        });
    } catch (const std::exception& error) {
        Log::Error(Format("ChangeBalance ({0}) not stored: {1}", transaction.ToString(), error.what()), this);
        Log::RecordException(error);
        return false;
    }
    Log::Info(
        [&] {
            return Format("ChangeBalance ({0}): {1} + {2} = {3}, silent: {4}", transaction.ToString(),
                          before.ToString(), change.ToString(), after.ToString(), BoolText(silent));
        },
        this);
    emit OnBalanceChanged({before, change, after, silent, transaction.Name()});
    return true;
}

} // namespace Chess::Accounts
