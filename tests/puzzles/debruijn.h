#pragma once
// A de Bruijn sequence of order n over the alphabet (the Lyndon-word
// construction), written independently of the rules under test: every word
// of n letters stands in it once, so it solves a whole Divoduru level.
#include <QString>
#include <functional>
#include <vector>

inline QString DeBruijn(const QString &alphabet, int n)
{
    const int k = static_cast<int>(alphabet.size());
    std::vector<int> a(k * n, 0);
    QString out;
    std::function<void(int, int)> db = [&](int t, int p) {
        if (t > n) {
            if (n % p == 0)
                for (int j = 1; j <= p; ++j)
                    out += alphabet[a[j]];
            return;
        }
        a[t] = a[t - p];
        db(t + 1, p);
        for (int j = a[t - p] + 1; j < k; ++j) {
            a[t] = j;
            db(t + 1, t);
        }
    };
    db(1, 1);
    return out;
}
